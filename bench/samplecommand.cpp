/*
 * Handles the sample command. It checks the single folder argument, makes sure the folder may be
 * filled and prepares it, then builds the sample school and writes it into the folder. Finally it
 * prints a one-line JSON summary of the school's sections, grades, teachers and lessons.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "bench/commands.h"
#include "sample/sampleschool.h"
#include "sample/schoolfolder.h"
#include "sample/schoolwriter.h"

int benchSample(const QStringList& args)
{
    // An argument that starts with '-' is taken as a misplaced option and refused, in the same way
    // as a wrong argument count.
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        benchError(QStringLiteral("sample takes one folder"));
        return 2;
    }
    const QString folder = args.first();
    if (!settleFolderToFill(QStringLiteral("sample"), folder))
        return 2;
    if (const QString problem = prepareSchoolFolder(folder); !problem.isEmpty()) {
        benchError(QStringLiteral("sample: ") + problem);
        return 2;
    }
    const GeneratedSchool sample = sampleSchool();
    // Problems with the arguments or the folder exit with 2, while a school that cannot be built
    // or written exits with 1.
    if (!sample.ok()) {
        benchError(QStringLiteral("sample: ") + sample.error);
        return 1;
    }
    if (DbError e = writeSchool(folder, sample.school); e) {
        benchError(QStringLiteral("sample: cannot write the school (error %1): %2").arg(e.number).arg(e.text));
        return 1;
    }
    const QJsonObject summary{
        {QStringLiteral("sections"), sample.school.sectionCount()},
        {QStringLiteral("grades"), static_cast<int>(sample.school.grades.size())},
        {QStringLiteral("teachers"), static_cast<int>(sample.school.teachers.size())},
        {QStringLiteral("lessons"), sample.school.basicLessons()},
    };
    benchOutput(QString::fromUtf8(QJsonDocument(summary).toJson(QJsonDocument::Compact)));
    return 0;
}
