#pragma once

#include <QString>

// Course and grade names the hand-made schools of the tests use.
inline const QString Math = QStringLiteral("رياضيات");
inline const QString Science = QStringLiteral("علوم");
inline const QString Religion = QStringLiteral("دين");
inline const QString Language = QStringLiteral("لغة");
inline const QString Sport = QStringLiteral("رياضة");
inline const QString Art = QStringLiteral("فن");
inline const QString Drawing = QStringLiteral("رسم");
inline const QString FirstGrade = QStringLiteral("الأول");
inline const QString SecondGrade = QStringLiteral("الثاني");
