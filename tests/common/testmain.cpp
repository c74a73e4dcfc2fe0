/*
 * Runs every test under one QApplication, on the offscreen platform unless QT_QPA_PLATFORM is
 * already set, with the program's random source seeded to 12345 so that runs repeat.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "core/random.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    seedProgramRandom(12345);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
