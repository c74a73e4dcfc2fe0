#pragma once

#include <memory>

#include "shell/ui/screenpattern.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
struct SchoolInfo;

// "تجهيز المعلومات العامة": the school's header texts, the size of its week
// and its first day.
class LabelForm : public ScreenPattern {
    Q_OBJECT
public:
    explicit LabelForm(QWidget* parent = nullptr);
    ~LabelForm() override;

    // "حفظ Enter": stores the boxes and the program-wide values. The screen
    // stays open. False when the store failed (a message was shown).
    bool save();

protected:
    bool saveChanges() override { return save(); }

private:
    QLineEdit* addText(class QFormLayout* form, const QString& objectName, const QString& label, int maxLength);
    void showInfo(const SchoolInfo& info);
    bool editsOutdated() override;
    void refresh() override;
    void daysChanged(int value);
    void periodsChanged(int value);

    QLineEdit* m_country = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_area = nullptr;
    QLineEdit* m_center = nullptr;
    QLineEdit* m_schoolName = nullptr;
    QLineEdit* m_yearName = nullptr;
    QLineEdit* m_maneger = nullptr;
    QSpinBox* m_daysBox = nullptr;
    QLabel* m_days = nullptr;
    QSpinBox* m_periodsBox = nullptr;
    QLabel* m_periods = nullptr;
    QComboBox* m_firstDay = nullptr;
    std::unique_ptr<SchoolInfo> m_shown;  // the stored values the boxes started from
};
