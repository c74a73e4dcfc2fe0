#pragma once

#include <QSet>
#include <QString>

class BenchRandom;

// Arabic names for made-up teachers: first name, father's name and family
// name, never the same full name twice.
class TeacherNames {
public:
    explicit TeacherNames(BenchRandom& random) : m_random(random) {}

    struct Name {
        QString full;         // at most 49 characters
        QString shortName;    // at most 10 characters
    };
    Name next();

private:
    BenchRandom& m_random;
    QSet<QString> m_full;
    QSet<QString> m_short;
};
