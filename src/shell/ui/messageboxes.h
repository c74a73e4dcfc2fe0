/*
 * Implements the Messages interface with right-to-left Qt boxes that return its Ok and Cancel
 * codes or a bool; askText changes the value only on OK.
 */
#pragma once

#include "core/messages.h"

// Real right-to-left message boxes with the application title.
class MessageBoxes : public Messages {
public:
    int askOkCancel(const QString& prompt, const QString& title) override;
    int askOkCancelDefaultCancel(const QString& prompt, const QString& title) override;
    bool askYesNo(const QString& prompt, const QString& title) override;
    void inform(const QString& text) override;
    bool askText(const QString& prompt, const QString& title, QString& value) override;
};
