#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "common/control.h"
#include "store/database.h"

// Readable failures for stored values and texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    if (value.isNull())
        *os << "null";
    else
        *os << value.toString().toStdString();
}

// Drives a screen the way a user does, finding its controls by objectName.
class ScreenDriver {
public:
    // Opens the screen registered under `screenName` (every subsystem's
    // screens are registered on first use).
    explicit ScreenDriver(const char* screenName);

    // Registers the screens of every subsystem, as the program does at start.
    static void registerEveryScreen();

    QWidget* screen() const { return m_screen.get(); }

    template <class T = QWidget>
    T* get(const char* name) const
    {
        return control<T>(*m_screen, name);
    }

    void click(const char* name) const { get<QAbstractButton>(name)->click(); }

    // Replaces the text as typing does (the box hears an edit).
    void type(const char* name, const QString& text) const { typeInto(get<QLineEdit>(name), text); }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->del();
        box->insert(text);
    }

    // The box loses the focus.
    void leave(const char* name) const
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(get<QWidget>(name), &out);
    }

    void key(const char* name, int key) const
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(get<QWidget>(name), &press);
    }

    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }

private:
    std::unique_ptr<QWidget> m_screen;
};

// Rows of a query, for comparing what was stored.
inline QList<QVariantList> rowsOf(Database& db, const QString& sql, const QVariantList& args = {})
{
    QList<QVariantList> rows;
    const DbError e = db.select(sql, args, rows);
    EXPECT_FALSE(e.failed()) << e.text.toStdString();
    return rows;
}

inline QVariant valueOf(Database& db, const QString& sql, const QVariantList& args = {})
{
    DbError e;
    const QVariant v = db.scalar(sql, args, &e);
    EXPECT_FALSE(e.failed()) << e.text.toStdString();
    return v;
}

inline void run(Database& db, const QString& sql, const QVariantList& args = {})
{
    const DbError e = db.exec(sql, args);
    ASSERT_FALSE(e.failed()) << e.text.toStdString();
}
