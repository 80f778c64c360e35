// The modal message box of the windows: a text, a title, an icon and one OK button.
#pragma once

#include <QList>
#include <QString>

namespace controls {

enum class MessageIcon { None, Information, Stop };

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    bool operator==(const ShownMessage&) const = default;
};

// Shows a modal message box and returns when the player has pressed OK. While a
// MessageRecorder is alive the box is recorded instead of shown and the call returns at once.
void MsgBox(const QString& text, const QString& title, MessageIcon icon);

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

private:
    friend void MsgBox(const QString&, const QString&, MessageIcon);
    QList<ShownMessage> shown_;
    MessageRecorder* outer_;
};

}  // namespace controls
