// The modal message boxes of the windows: a text, a title, an icon and one OK button, or a
// question with Yes and No.
#pragma once

#include <QList>
#include <QString>

namespace services {

enum class MessageIcon { None, Information, Stop, Question };

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    bool operator==(const ShownMessage&) const = default;
};

// Shows a modal message box and returns when the player has pressed OK. While a
// MessageRecorder is alive the box is recorded instead of shown and the call returns at once.
// Every box opens over the window it comes from where that window is a BoxAnchor
// (boxplacement.h).
void MsgBox(const QString& text, const QString& title, MessageIcon icon);

// The button of a question that Enter presses.
enum class DefaultAnswer { No, Yes };

// Asks a question in a modal message box with Yes and No, and returns true for Yes. No is the
// default button unless told otherwise, so that a stray Enter changes nothing; Escape always
// answers No. While a MessageRecorder is alive the question is recorded (with the question icon)
// and answered as the recorder says.
bool askYesNo(const QString& text, const QString& title,
              DefaultAnswer byDefault = DefaultAnswer::No);

// Records every message box shown while it is alive, for tests and fuzzing, so that no test
// blocks on a modal window. Recorders nest; the innermost one records.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<ShownMessage>& messages() const { return shown_; }
    void clear() { shown_.clear(); }
    // The answer to every question asked from now on; Yes unless told otherwise.
    void answer(bool yes) { answer_ = yes; }

private:
    friend void MsgBox(const QString&, const QString&, MessageIcon);
    friend bool askYesNo(const QString&, const QString&, DefaultAnswer);
    QList<ShownMessage> shown_;
    bool answer_ = true;
    MessageRecorder* outer_;
};

}  // namespace services
