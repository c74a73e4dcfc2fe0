#pragma once

#include <QString>
#include <QWidget>

#include "shell/changenotice.h"
#include "store/dberror.h"

class Database;
class QPushButton;

// The base of every screen: a fixed-size, right-to-left widget whose
// objectName is the screen name and whose window title is its caption. The
// main window wraps it in a child window 20 twips from the top, centred across.
//
// It carries what all screens share: the execute button that Enter presses
// and the exit button that Esc presses, the change flag with its question
// on leaving, the small rules for names and unexpected errors, and how a
// screen learns that its data changed.
//
// Data changes: a screen names the tables it shows (showTables). When a
// committed write changes one of them, from this screen, another screen, a
// menu action or a background job, the change notice reaches the screen and
// it refreshes what it shows (refresh). A screen that holds unsaved edits
// first says that the data changed under it and asks: OK saves the edits,
// Cancel drops them; either way it then shows the tables as they are now.
class ScreenPattern : public QWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;
    static int pixels(int twips) { return twips / TwipsPerPixel; }

    ScreenPattern(const QString& screenName, const QString& caption, int widthTwips, QWidget* parent = nullptr);

    // A name as it is stored: trimmed of blanks at both ends. Empty means refused.
    static QString trimmedName(const QString& text);

    // The change flag of screens that keep edits before they are saved.
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed = true) { m_changed = changed; }
    // With the flag set, asks "لقد حصلت تعديلت على بياناتك هل تريد حفظها";
    // true when the user answered OK. Without the flag it asks nothing and
    // returns false.
    bool askToSaveChanges() const;

    static QString changedQuestion();
    // Asked when the data under unsaved edits changed elsewhere.
    static QString dataChangedQuestion();

    // Screens whose window has no close box: they are left by their buttons only.
    bool hasCloseBox() const { return m_closeBox; }

    QPushButton* executeButton() const { return m_execute; }
    QPushButton* exitButton() const { return m_exit; }

public slots:
    // Closes the screen together with the child window around it.
    void closeScreen();

protected:
    // The button that Enter presses (shown as the default button).
    QPushButton* makeExecuteButton(const QString& objectName, const QString& text = QStringLiteral("تنفيذ Enter"));
    // The button that closes the screen; Esc presses it unless `byEscape` is false.
    QPushButton* makeExitButton(const QString& objectName = QStringLiteral("form_1_exit"),
                                const QString& text = QStringLiteral("خروج Esc"), bool byEscape = true);

    void setCloseBox(bool shown) { m_closeBox = shown; }

    // Fixes the size: the width given at construction, the height the layout needs.
    void fixSize();
    // fixSize() again after the layout changed (a week of another size), the
    // child window around the screen included.
    void refitSize();

    // Opens the main data file for the screen; shows the unexpected-error
    // message when it can't be opened.
    static bool openMain(Database& db);
    // "خطأ غير متوقع رقم N" for an error the screen has no words for; a
    // write whose row is gone says so (rowGoneText()).
    static void reportUnexpected(const DbError& error);
    // Says that the row is gone and returns true when that is the error.
    static bool reportRowGone(const DbError& error);

    // The tables this screen shows; changes to them reach refresh().
    void showTables(StoredTables tables);
    // Shows the tables as they are now, keeping the user's choices (the
    // chosen grade, teacher, list item) that still exist. Called after a
    // change to a shown table, with the change flag cleared, or still set
    // when the change did not touch the edits (editsOutdated() was false):
    // then the edits stay as they are.
    virtual void refresh() {}
    // With the change flag set: are the stored values the edits were made on
    // no longer as they were read? By default any change of a shown table
    // counts.
    virtual bool editsOutdated() { return true; }

    // Runs when the screen is about to close; false keeps it open. By default
    // it asks the change-flag question and saves on OK.
    virtual bool leaveScreen();
    // Saves the screen's pending edits; false when the save failed.
    virtual bool saveChanges() { return true; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void hearChanges(StoredTables tables);

    StoredTables m_shownTables;
    StoredTables m_heard;
    bool m_hearing = false;
    int m_width = 0;
    bool m_changed = false;
    QPushButton* m_execute = nullptr;
    QPushButton* m_exit = nullptr;
    bool m_exitByEscape = true;
    bool m_closeBox = true;
};
