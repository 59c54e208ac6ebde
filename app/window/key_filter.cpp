// SPDX-License-Identifier: MIT
#include "window/key_filter.h"

#include "common/interface_direction.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

// Reduces key presses to single characters and lets a handler veto them before a text field acts.
// eventFilter runs each press of a watched field through deliveredCharacter and the handler; a
// press without a character goes straight to the field. For a context menu it builds the field's
// standard menu and has swallows() put each item's key to the same handler, so the hints shown
// agree with what typing would do.
std::optional<char16_t> deliveredCharacter(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return std::nullopt;
    case Qt::Key_Backspace:
        // Ctrl+Backspace gives U+007F and plain Backspace U+0008, so the handler can tell them
        // apart.
        return control ? u'\x7f' : u'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Escape:
        return u'\x1b';
    default:
        break;
    }
    // Ctrl with AltGr (Ctrl+Alt) types the layout's third-level characters.
    if (control && !alt && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<char16_t>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    return text.front().unicode();
}

KeyPressFilter::KeyPressFilter(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

void KeyPressFilter::watch(QWidget* field) {
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->installEventFilter(this);
}

// Asks the handler itself by way of a made-up key press. The handler must therefore accept a null
// sender and calls for keys nobody typed. The press carries no text, so only keys that
// deliveredCharacter knows by code, such as Ctrl+V, can count as swallowed.
bool KeyPressFilter::swallows(QKeyCombination keys) const {
    const QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    const auto delivered = deliveredCharacter(press);
    if (!delivered)
        return false;
    QChar character(*delivered);
    handler_(nullptr, character);
    return character.isNull();
}

void KeyPressFilter::dropSwallowedKeyHints(QMenu& menu) const {
    // Qt writes an item's key after a TAB in its text ("&Paste\tCtrl+V").
    for (QAction* action : menu.actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            continue;
        // A right-to-left menu embeds the key's letters in directional marks.
        static const QRegularExpression marks(
            QStringLiteral("[\u200E\u200F\u202A-\u202E\u2066-\u2069]"));
        const QKeySequence keys(text.mid(tab + 1).remove(marks), QKeySequence::NativeText);
        // A hint that does not parse as a key is cut as well. Only the item's text changes; the
        // action stays enabled and keeps its shortcut.
        if (keys.isEmpty() || swallows(keys[0]))
            action->setText(text.left(tab));
    }
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
        const auto delivered = deliveredCharacter(keyEvent);
        if (!delivered)
            return false;
        // A compressed auto-repeat delivers several characters at once.
        const QString text = keyEvent.text().size() > 1 && *delivered == keyEvent.text().front()
                                 ? keyEvent.text()
                                 : QString(QChar(*delivered));
        for (QChar character : text) {
            // The handler gets a copy, and only null has an effect: any other value it writes is
            // ignored and the field still receives the original event. One null drops the whole
            // press, including the characters of a repeat not yet looked at.
            handler_(watched, character);
            if (character.isNull())
                return true;
        }
        // Ctrl+H delivers the backspace character, which the field would
        // otherwise take as a shortcut it does not know.
        if (*delivered == u'\b' && keyEvent.key() != Qt::Key_Backspace) {
            // H is the eighth letter, so Ctrl+H comes out as 8, the code of backspace, while the
            // key itself is still Key_H. The deletion is done here and the event ends.
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                field->backspace();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ContextMenu) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            QMenu* menu = field->createStandardContextMenu();
            // The caller owns a standard context menu, and popup() returns while it is still open,
            // so the menu has to delete itself on closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            dropSwallowedKeyHints(*menu);
            menu->setLayoutDirection(interfaceDirection());
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
