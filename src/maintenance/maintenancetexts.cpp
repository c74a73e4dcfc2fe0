/*
 * Builds the fixed Arabic texts that backup, restore, compaction and the saved-timetable screens
 * show to the user. Each function returns a new QString, and multi-line texts join their lines
 * with CR LF. errorWords turns an error number, whether a FileError or an EngineError, into the
 * program's words. errorWithNumber adds the number and the error's own text to those words, and
 * copyFailure and unsettledFolder build on errorWithNumber.
 */
#include "maintenance/maintenancetexts.h"

#include "maintenance/filesteps.h"

namespace MaintenanceText {

namespace {
// Every multi-line text here uses this one line break, so message boxes show each part on its own
// line.
const QString CrLf = QStringLiteral("\r\n");
}

QString done()
{
    return QStringLiteral("تمت العملية بنجاح");
}

QString compactDone()
{
    return QStringLiteral("تم ضغط وإصلاح قاعدة البيانات بنجاح");
}

QString rootRefused()
{
    return QStringLiteral("لايمكن النسخ  على الدليل الرئيسي للقرص الصلب");
}

QString programFolderRefused()
{
    return QStringLiteral("لايمكن النسخ للمسار الافتراضي للبرنامج");
}

QString overwriteQuestion()
{
    // Each of the three lines is followed by CR LF, the last one included, so the text ends with a
    // line break.
    return QStringLiteral("توجد في هذا الدليل ملفات تحتوي نفس ملفات البيانات الخاصة بالبرنامج") + CrLf
        + QStringLiteral("اضغط نعم لحذف هذه الملفات ووضع ملفات البرنامج محلها ") + CrLf
        + QStringLiteral("اضغط لا لإلغاء عملية النسخ الاحتياطي ") + CrLf;
}

QString confirmTitle()
{
    return QStringLiteral("رسالة تأكيد");
}

QString restoreQuestion(int n)
{
    // All four questions end with this same text; only the opening warning changes with n.
    const QString tail = QStringLiteral("( هذا يعني فقدان البيانات الحالية واستبدالها بما تريد استرجاعه )ـ");
    // Any n other than 1, 2 or 3, including 0, negatives and values above 4, gets the fourth and
    // last warning.
    switch (n) {
    case 1:
        return QStringLiteral("هل أنت متأكد ") + tail;
    case 2:
        return QStringLiteral(" التنبيه الثاني -- ") + tail;
    case 3:
        return QStringLiteral(" التنبيه الثالث -- ") + tail;
    default:
        return QStringLiteral(" التنبيه الرابع والأخير -- ") + tail;
    }
}

QString restoreTitle(int n)
{
    // Uses the same n mapping as restoreQuestion, so a question and its title always agree; the
    // first title reuses confirmTitle().
    switch (n) {
    case 1:
        return confirmTitle();
    case 2:
        return QStringLiteral("رسالة تأكيد للمرة الثانية");
    case 3:
        return QStringLiteral("رسالة تأكيد للمرة الثالثة");
    default:
        return QStringLiteral("رسالة تأكيد للمرة الرابعة والأخيرة");
    }
}

QString restoreFilesMissing()
{
    return QStringLiteral("بعض الملفات أو كلها غير موجودة في المسار المحدد");
}

QString filesInUse()
{
    return QStringLiteral("بعض الملفات قيد الاستخدام نرجو إغلاق البرنامج والمحاولة مرة أخرى");
}

QString compactFilesMissing()
{
    return QStringLiteral("بعض الملفات مفقود");
}

QString unrecognisedFile(const QString& path)
{
    // The path stands alone on the second line, between the statement and the advice, and every
    // line ends with CR LF.
    return QStringLiteral("الملف التالي معطوب بالكامل ولا يمكن إصلاحه") + CrLf + path + CrLf
        + QStringLiteral("يرجى استرجاع نسخة احتياطية فورا او الاتصال بالمؤسسة للمساعدة") + CrLf
        + QStringLiteral("هذا الملف يمكن إصلاحه بإعادة تنصيب البرنامج مرة أخرى") + CrLf;
}

QString notOurFile(const QString& path)
{
    return QStringLiteral("الملف التالي ليس من ملفات بيانات البرنامج أو أنه تالف ولن يتم الاسترجاع") + CrLf + path;
}

QString errorWords(int number)
{
    // The cases mix FileError numbers (52, 58, 70) with EngineError numbers, so all of these
    // constants must differ or the switch will not compile; any other number gets the generic
    // unexpected-error text.
    switch (number) {
    case FileError::BadFileName:
        return QStringLiteral("اسم الملف لا يصلح");
    case FileError::PathTaken:
        return QStringLiteral("يوجد في المسار المحدد مجلد أو ملف آخر بالاسم المطلوب");
    case FileError::PermissionDenied:
        return QStringLiteral("لا توجد صلاحية للكتابة في المسار المحدد");
    case EngineError::FileNotFound:
        return QStringLiteral("الملف أو المسار غير موجود");
    case EngineError::NoDiskSpace:
        return QStringLiteral("الديسك المحدد ممتلئ");
    case EngineError::DiskError:
        return QStringLiteral("حدث خطأ أثناء القراءة من الديسك أو الكتابة عليه");
    case EngineError::InvalidPath:
        return QStringLiteral("المسار المحدد غير موجود أو لا يصلح");
    case EngineError::Damaged:
        return QStringLiteral("ملف البيانات تالف");
    case EngineError::FileInUse:
        return QStringLiteral("الملف قيد الاستخدام");
    case EngineError::TargetExists:
        return QStringLiteral("يوجد ملف بنفس الاسم في المسار المحدد");
    case EngineError::Unrecognised:
        return QStringLiteral("الملف ليس من ملفات بيانات البرنامج");
    case EngineError::OpenByOther:
        return QStringLiteral("قاعدة البيانات مفتوحة من قبل مستخدم آخر");
    default:
        return QStringLiteral("خطأ غير متوقع");
    }
}

QString errorWithNumber(const DbError& e)
{
    // For example, number 70 with text "C:/x" gives the permission words, "  ErrNo:  70", CR LF
    // and then "C:/x"; when the text is empty, no second line is added.
    QString text = errorWords(e.number) + QStringLiteral("  ErrNo:  ") + QString::number(e.number);
    if (!e.text.isEmpty())
        text += CrLf + e.text;
    return text;
}

QString copyFailure(const DbError& e)
{
    // A file in use reuses filesInUse(), and a full disk or a database held by another user get
    // their own wording without a number; every other error falls back to errorWithNumber(), which
    // shows the number.
    switch (e.number) {
    case EngineError::FileInUse:
        return filesInUse();
    case EngineError::NoDiskSpace:
        return QStringLiteral("الديسك المحدد ممتلئ");
    case EngineError::OpenByOther:
        return QStringLiteral("قاعدة البيانات مفتوحة من قبل مستخدم آخر الرجاء خروج جميع المستخدمين أولا");
    default:
        return errorWithNumber(e);
    }
}

QString restoreFromProgramFolder()
{
    return QStringLiteral("لايمكن الاسترجاع من المسار الافتراضي للبرنامج");
}

QString notOneSet(const QString& folder)
{
    return QStringLiteral("الملفات الموجودة في المسار المحدد ليست من نسخة احتياطية واحدة ولن يتم الاسترجاع") + CrLf
        + folder;
}

QString notEveryRowMoved()
{
    return QStringLiteral("تم ضغط وإصلاح قاعدة البيانات ولكن لم يتم نقل جميع السجلات");
}

QString unsettledFolder(const QString& folder, const DbError& e)
{
    // The first two literals join into one sentence, and the folder and the full numbered error
    // follow on lines of their own.
    return QStringLiteral("لم تكتمل عملية سابقة على ملفات البيانات في المجلد التالي ولا يمكن إكمالها أو التراجع عنها،"
                          " تركت الملفات كما هي")
        + CrLf + folder + CrLf + errorWithNumber(e);
}

QString badFolderName()
{
    return QStringLiteral("لا يصلح هذا الاسم اسما لمجلد");
}

}  // namespace MaintenanceText
