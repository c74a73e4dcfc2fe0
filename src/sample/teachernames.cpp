/*
 * Draws random teacher names from three fixed lists: first names, fathers' names and family names.
 * Each full name of three words is handed out only once per TeacherNames object. A short name of
 * at most ten characters is derived for use in class cells. m_random drives every draw, and the
 * sets m_full and m_short remember what has been given, so each result depends on the calls before
 * it.
 */
#include "sample/teachernames.h"

#include <QStringList>

#include "sample/benchrandom.h"

namespace {

const QStringList& firstNames()
{
    // Built once on first use and shared by every call.
    static const QStringList names = {
        QStringLiteral("محمد"), QStringLiteral("أحمد"), QStringLiteral("عبدالله"), QStringLiteral("خالد"),
        QStringLiteral("سعد"), QStringLiteral("فهد"), QStringLiteral("عبدالرحمن"), QStringLiteral("علي"),
        QStringLiteral("عمر"), QStringLiteral("يوسف"), QStringLiteral("إبراهيم"), QStringLiteral("سلمان"),
        QStringLiteral("ناصر"), QStringLiteral("ماجد"), QStringLiteral("فيصل"), QStringLiteral("سامي"),
        QStringLiteral("حسن"), QStringLiteral("حسين"), QStringLiteral("طارق"), QStringLiteral("وليد"),
        QStringLiteral("هشام"), QStringLiteral("عادل"), QStringLiteral("بندر"), QStringLiteral("تركي"),
        QStringLiteral("سلطان"), QStringLiteral("منصور"), QStringLiteral("مشعل"), QStringLiteral("نايف"),
        QStringLiteral("راشد"), QStringLiteral("صالح"), QStringLiteral("عبدالعزيز"), QStringLiteral("ياسر"),
        QStringLiteral("زياد"), QStringLiteral("مازن"), QStringLiteral("حمد"), QStringLiteral("بدر"),
        QStringLiteral("أنس"), QStringLiteral("مصطفى"), QStringLiteral("جمال"), QStringLiteral("كمال"),
    };
    return names;
}

const QStringList& fatherNames()
{
    static const QStringList names = {
        QStringLiteral("محمد"), QStringLiteral("عبدالله"), QStringLiteral("سعيد"), QStringLiteral("علي"),
        QStringLiteral("حمد"), QStringLiteral("صالح"), QStringLiteral("إبراهيم"), QStringLiteral("عثمان"),
        QStringLiteral("سليمان"), QStringLiteral("ناصر"), QStringLiteral("عبدالعزيز"), QStringLiteral("حسن"),
        QStringLiteral("مبارك"), QStringLiteral("راشد"), QStringLiteral("فهد"), QStringLiteral("أحمد"),
        QStringLiteral("يحيى"), QStringLiteral("زيد"), QStringLiteral("منصور"), QStringLiteral("سالم"),
        QStringLiteral("عبدالرحمن"), QStringLiteral("خالد"), QStringLiteral("عمر"), QStringLiteral("يوسف"),
    };
    return names;
}

const QStringList& familyNames()
{
    static const QStringList names = {
        QStringLiteral("العتيبي"), QStringLiteral("القحطاني"), QStringLiteral("الشهري"), QStringLiteral("الغامدي"),
        QStringLiteral("الزهراني"), QStringLiteral("الدوسري"), QStringLiteral("المطيري"), QStringLiteral("الحربي"),
        QStringLiteral("العنزي"), QStringLiteral("الشمري"), QStringLiteral("السبيعي"), QStringLiteral("البقمي"),
        QStringLiteral("المالكي"), QStringLiteral("العمري"), QStringLiteral("الأحمدي"), QStringLiteral("الجهني"),
        QStringLiteral("السهلي"), QStringLiteral("الرشيدي"), QStringLiteral("الخالدي"), QStringLiteral("العسيري"),
        QStringLiteral("الثبيتي"), QStringLiteral("الفيفي"), QStringLiteral("البلوي"), QStringLiteral("اليامي"),
        QStringLiteral("الشهراني"), QStringLiteral("السلمي"), QStringLiteral("الحازمي"), QStringLiteral("النعيمي"),
        QStringLiteral("الكبيسي"), QStringLiteral("الصالح"), QStringLiteral("الهاجري"), QStringLiteral("المري"),
        QStringLiteral("الكعبي"), QStringLiteral("الحمادي"), QStringLiteral("البلوشي"), QStringLiteral("الراشد"),
    };
    return names;
}

QString pick(BenchRandom& random, const QStringList& list)
{
    // The index comes from m_random's below() over the list's size, so every entry can be picked.
    return list[random.below(static_cast<int>(list.size()))];
}

}  // namespace

TeacherNames::Name TeacherNames::next()
{
    Name name;
    QString first, family;
    do {
        first = pick(m_random, firstNames());
        QString father = pick(m_random, fatherNames());
        family = pick(m_random, familyNames());
        name.full = first + QLatin1Char(' ') + father + QLatin1Char(' ') + family;
    } while (first == name.full.section(QLatin1Char(' '), 1, 1) || m_full.contains(name.full));
    m_full.insert(name.full);

    // Short names tell teachers apart in class cells; the family name alone
    // while it is free, else the first name and the family's first letter.
    name.shortName = family;
    if (m_short.contains(name.shortName) || name.shortName.size() > 10) {
        // The fallback drops the two-letter prefix the code tests for, then joins the first name,
        // a space and the next letter. It is cut to ten characters, so a long first name can lose
        // the letter.
        const QString stem = family.startsWith(QStringLiteral("ال")) ? family.mid(2) : family;
        name.shortName = (first + QLatin1Char(' ') + stem.left(1)).left(10);
    }
    // Recorded even when the fallback itself was already taken, so two teachers can share a short
    // name.
    m_short.insert(name.shortName);
    return name;
}
