#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

// The child of `parent` named `name` (a control of a screen, by its
// objectName); a failure of the test when there is none of that type.
template <class T>
T* control(const QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
