#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/datafolder.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

// The sample school in a folder, written by the benchmark itself.
QString sampleIn(const QTemporaryDir& dir)
{
    const QString folder = dir.filePath(QStringLiteral("school"));
    EXPECT_EQ(runBench({QStringLiteral("sample"), folder}), 0);
    return folder;
}

TEST(MaintenanceCommands, CheckBackupRestoreCompactRenumberOnTheSampleSchool)
{
    QTemporaryDir dir;
    const QString school = sampleIn(dir);
    QString out;
    QString err;
    ASSERT_EQ(runBench({QStringLiteral("check"), school}, &out), 0);
    EXPECT_TRUE(out.endsWith(QStringLiteral("انتهت العملية  بنجاح\n")));

    const QString backup = dir.filePath(QStringLiteral("a'; DROP TABLE x; -- نسخة"));
    ASSERT_TRUE(QDir().mkdir(backup));
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, backup}), 0);
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, backup}, nullptr, &err), 2);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, backup, QStringLiteral("--overwrite")}), 0);
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, school + QStringLiteral("/../school")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("لايمكن النسخ للمسار الافتراضي للبرنامج")));

    EXPECT_EQ(runBench({QStringLiteral("restore"), school, backup}), 0);
    EXPECT_TRUE(QDir(school).exists(QStringLiteral("SaveRestoreData/TABLE_D.MDBBak")));
    EXPECT_EQ(runBench({QStringLiteral("restore"), school, dir.path()}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("بعض الملفات أو كلها غير موجودة في المسار المحدد")));
    EXPECT_EQ(runBench({QStringLiteral("compact"), school}, &out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("تم ضغط وإصلاح قاعدة البيانات بنجاح")));
    EXPECT_EQ(runBench({QStringLiteral("renumber"), school}), 0);
}

TEST(MaintenanceCommands, ConstructionRefusesAnAssignmentWithoutAClassRow)
{
    QTemporaryDir dir;
    const QString school = sampleIn(dir);
    {
        Database db;
        ASSERT_FALSE(db.open(QDir(school).filePath(FileName::Main)).failed());
        ASSERT_FALSE(db.exec(QStringLiteral("UPDATE TEACHER_COURSE SET FASEL = 99 WHERE ID = (SELECT min(ID) FROM"
                                            " TEACHER_COURSE WHERE COURSE_NASAT = 0)"))
                         .failed());
    }
    QString err;
    EXPECT_EQ(runBench({QStringLiteral("construct"), school, QStringLiteral("--max-tries"), QStringLiteral("1")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("الفصل ( 99 )"))) << err.toStdString();
    QString out;
    ASSERT_EQ(runBench({QStringLiteral("check"), school}, &out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("لا يمكن وضعها في الجدول")));
}

}  // namespace
