#include "maintenance/maintenancetexts.h"

namespace MaintenanceText {

namespace {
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
    const QString tail = QStringLiteral("( هذا يعني فقدان البيانات الحالية واستبدالها بما تريد استرجاعه )ـ");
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
    return QStringLiteral("الملف التالي معطوب بالكامل ولا يمكن إصلاحه") + CrLf + path + CrLf
        + QStringLiteral("يرجى استرجاع نسخة احتياطية فورا او الاتصال بالمؤسسة للمساعدة") + CrLf
        + QStringLiteral("هذا الملف يمكن إصلاحه بإعادة تنصيب البرنامج مرة أخرى") + CrLf;
}

QString notOurFile(const QString& path)
{
    return QStringLiteral("الملف التالي ليس من ملفات بيانات البرنامج أو أنه تالف ولن يتم الاسترجاع") + CrLf + path;
}

QString errorWithNumber(const DbError& e)
{
    return e.text + QStringLiteral("  ErrNo:  ") + QString::number(e.number);
}

QString copyFailure(const DbError& e)
{
    switch (e.number) {
    case EngineError::FileInUse:
        return filesInUse();
    case EngineError::DiskError:
    case EngineError::NoDiskSpace:
        return QStringLiteral("الديسك المحدد ممتلئ");
    case EngineError::OpenByOther:
        return QStringLiteral("قاعدة البيانات مفتوحة من قبل مستخدم آخر الرجاء خروج جميع المستخدمين أولا");
    default:
        return errorWithNumber(e);
    }
}

QString badFolderName()
{
    return QStringLiteral("لا يصلح هذا الاسم اسما لمجلد");
}

}  // namespace MaintenanceText
