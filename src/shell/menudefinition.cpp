/*
 * Builds the main window's menu once, as a flat list whose levels place each item: 0 for a top
 * menu, 1 for its entries, and 2 for the entries of a submenu. Small helpers fix each item's kind,
 * default level and target. build lists every item in order, menuDefinition keeps that list in a
 * function-local static, and findMenuItem searches it by name.
 */
#include "shell/menudefinition.h"

namespace {

using K = MenuItem::Kind;

MenuItem menu(const char* name, const QString& caption)
{
    // Top menus sit at level 0, carry no target and are never hidden.
    return {0, K::Menu, QString::fromLatin1(name), caption, false, {}};
}
MenuItem submenu(const char* name, const QString& caption)
{
    // A submenu is a Menu item at level 1. Its own entries follow it at level 2, as under
    // HAND_TABLE_MENU and PRINT_SCHOOL_TABLE_MENU.
    return {1, K::Menu, QString::fromLatin1(name), caption, false, {}};
}
MenuItem separator(const char* name, int level = 1, bool hidden = false)
{
    // Separators have a name but no caption or target. Level and hidden let one stay hidden beside
    // hidden entries, as SETUP_SEPARATOR_1 does next to TIME_SETUP.
    return {level, K::Separator, QString::fromLatin1(name), {}, hidden, {}};
}
MenuItem screen(const char* name, const QString& caption, const char* target, int level = 1, bool hidden = false)
{
    // The target is the screen's own name, which often differs from the entry's name:
    // years_insert_menu opens YEARS_INSERT.
    return {level, K::Screen, QString::fromLatin1(name), caption, hidden, QString::fromLatin1(target)};
}
MenuItem modal(const char* name, const QString& caption, const char* target)
{
    // Modal screens are always level 1 and never hidden.
    return {1, K::ModalScreen, QString::fromLatin1(name), caption, false, QString::fromLatin1(target)};
}
MenuItem shell(const char* name, const QString& caption, int level = 1, const char* target = "")
{
    // Shell items default to level 1 with an empty target; HAND_TABLE_NEW and MAKE_TABLES_MENU
    // pass one.
    return {level, K::Shell, QString::fromLatin1(name), caption, false, QString::fromLatin1(target)};
}
MenuItem outside(const char* name, const QString& caption)
{
    // Outside items carry no target. Their entry names, such as PRINT_TEACHER_COURSE, are the
    // names that MenuActions routines are registered under.
    return {1, K::Outside, QString::fromLatin1(name), caption, false, {}};
}

QList<MenuItem> build()
{
    // Five items are built hidden: SETUP_SEPARATOR_1, TIME_SETUP, SAVE_LOAD_TABLE_MENU,
    // SAVE_ON_DISK_MENU and FILES_SEPARATOR_1. Names must stay unique, because findMenuItem
    // returns the first match and a later item with the same name would never be found.
    return {
        menu("FILE_MENU", QStringLiteral("ملف")),
        shell("DEL_ALL", QStringLiteral("الغاء جميع البيانات المدخلة")),
        separator("FILE_SEPARATOR_1"),
        shell("PRINT_SETUP", QStringLiteral("اعداد الطابعة")),
        separator("FILE_SEPARATOR_2"),
        shell("Mnu_End", QStringLiteral("خروج")),

        menu("SETUP_MENU", QStringLiteral("اعداد")),
        screen("LABEL_FORM_MENU", QStringLiteral("تجهيز المعلومات العامة"), "LABEL_FORM"),
        screen("years_insert_menu", QStringLiteral("تجهيز المراحل والصفوف الدراسية"), "YEARS_INSERT"),
        screen("COURSE_INSERT_MENU", QStringLiteral("تجهيز المواد الدراسية"), "COURSE_INSERT"),
        screen("INSERT_GROUP_MENU", QStringLiteral("تجهيز المجموعات لمواد المدرسين"), "INSERT_GROUP"),
        screen("INSERT_TEACHERS", QStringLiteral("تجهيز أسماء المدرسين ونصابهم"), "TEACHERS"),
        separator("SETUP_SEPARATOR_1", 1, true),
        screen("TIME_SETUP", QStringLiteral("تجهيز التوقيت لمواعيد الحصص الدراسية"), "TIME_SETUP_FORM", 1, true),

        menu("ASSIGN_MENU", QStringLiteral("اسناد")),
        screen("PUT_SCHOOL_YEAR_MENU", QStringLiteral("اسناد الصفوف الدراسية للمدرسة"), "PUT_SCHOOL_YEAR"),
        screen("INSERT_REST", QStringLiteral("اسناد الصفوف الدراسية لعدد الفصول"), "REST"),
        screen("CLASS_YEAR_INSERT_MENU", QStringLiteral("اسناد المواد للصفوف الدراسية"), "CLASS_YEAR_INSERT"),
        screen("MAIN_CLASS_SPECIFECATION", QStringLiteral("اسناد المواد الدراسية لعدد حصصها في الصف"), "CLASS_MAIN_SPE"),
        screen("COURSE_TEACHER_INSERT_MENU", QStringLiteral("اسناد المواد الأساسية للمدرسين"), "COURSE_TEACHER_INSERT"),
        screen("NASAT_TEACHER_INSERT_MENU", QStringLiteral("اسناد مواد النشاط للمدرسين"), "NASAT_TEACHER_INSERT"),

        menu("CONDITIONS_MENU", QStringLiteral("تحديد شروط")),
        screen("CLASS_PUT_CHOICE_MENU", QStringLiteral("تحديد شروط على مادة"), "CLASS_PUT_CHOICE"),
        screen("TEACHER_CHOICE_MENU", QStringLiteral("تحديد شروط لرغبات المدرسين"), "TEACHER_CHOICE"),

        menu("REPORTS_MENU", QStringLiteral("تقارير وجداول")),
        screen("CHECK_ALL_VALUE_MENU", QStringLiteral("فحص البيانات المدخلة"), "CHECK_ALL_VALUE"),
        outside("PRINT_TEACHER_COURSE", QStringLiteral("بيانات المدرسين المدخلة")),
        outside("PRINT_FASEL_COURSE", QStringLiteral("بيانات الفصول المدخلة")),
        screen("CHECK_PRINT_MENU", QStringLiteral("طباعة تقرير كامل عن البيانات"), "CHECK_PRINT"),
        separator("REPORTS_SEPARATOR_1"),
        submenu("HAND_TABLE_MENU", QStringLiteral("جدول يدوي")),
        screen("HAND_TABLE_OLD", QStringLiteral("محفوظ سابقا"), "HAND_TABLE", 2),
        shell("HAND_TABLE_NEW", QStringLiteral("جديد (فارغ)"), 2, "HAND_TABLE"),
        screen("WAIT_FORM_MENU", QStringLiteral("جداول الانتظار"), "WAIT_FORM"),

        menu("THINK_MENU", QStringLiteral("تفكير")),
        shell("MAKE_TABLES_MENU", QStringLiteral("عمل الجدول"), 1, "MAKE_TABLES"),

        menu("RESULTS_MENU", QStringLiteral("نتائج")),
        screen("SHOW_DATA_MENU", QStringLiteral("عرض جداول الفصول والمدرسين"), "SHOW_DATA"),
        screen("PRINT_FORM_MENU", QStringLiteral("طباعة جداول الفصول والمدرسين والانتظار"), "PRINT_FORM"),
        submenu("PRINT_SCHOOL_TABLE_MENU", QStringLiteral("طباعة معلومات جدول المدرسة ")),
        screen("PRINT_IN_PAGE_1", QStringLiteral("طباعة مضغوطة المدرسين فقط"), "PRINT_SCHOOL_TABLE", 2),
        screen("PRINT_SCHOOL_TABLE_1_MENU", QStringLiteral("طباعة مضغوطة المدرسين مع المواد"), "PRINT_SCHOOL_TABLE_1", 2),
        separator("PRINT_SCHOOL_TABLE_SEPARATOR_1", 2),
        screen("PRINT_ALL_FASELS", QStringLiteral("طباعة مفصلة لجدول الفصول"), "PRINT_Fasels_Table", 2),
        screen("PRINT_ALL_FASELS1", QStringLiteral("طباعة مفصلة لجدول الفصول مع المدرسين"), "PRINT_Fasels_Table1", 2),
        shell("MnuDeleteAllResults", QStringLiteral("حذف نتائج التفكير")),

        menu("FILES_MENU", QStringLiteral("صيانة الملفات")),
        screen("SAVE_LOAD_TABLE_MENU", QStringLiteral("حفظ وتحميل جدول"), "Save_Table", 1, true),
        screen("SAVE_ON_DISK_MENU", QStringLiteral("حفظ واسترجاع  نسخة"), "SAVE_ON_DISK", 1, true),
        separator("FILES_SEPARATOR_1", 1, true),
        modal("Mnu_BackUpDatabase", QStringLiteral("أخذ نسخة احتياطية"), "FrmBackUpDatabase"),
        modal("Mnu_RestoreDatabase", QStringLiteral("استعادة البيانات"), "FrmRestoreDatabase"),
        separator("FILES_SEPARATOR_2"),
        outside("Mnu_check_Teachers", QStringLiteral("فحص توافق البيانات")),
        modal("MnuMaintenance", QStringLiteral("ضغط وإصلاح"), "FrmCompactDatabase"),
    };
}

}  // namespace

const QList<MenuItem>& menuDefinition()
{
    // Built on the first call and kept for the rest of the program, so pointers returned by
    // findMenuItem stay valid.
    static const QList<MenuItem> items = build();
    return items;
}

const MenuItem* findMenuItem(const QString& name)
{
    // A linear search by exact, case-sensitive name. It returns nullptr when no item has that
    // name.
    for (const MenuItem& item : menuDefinition()) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}
