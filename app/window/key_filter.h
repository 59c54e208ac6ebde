// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QKeyCombination>
#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QMenu;

// The character a key press delivers to a text field, as the keyboard layout
// makes it: Ctrl+letter gives its control character (an X server sends
// Ctrl+V as U+0016, a synthetic event as "v" with Control; both mean U+0016),
// Enter gives U+000D, Escape U+001B. Keys that act without a character
// (Delete, arrows, Home, End, Insert, Tab focus moves) give none.
std::optional<char16_t> deliveredCharacter(const QKeyEvent& event);

// Hands every character typed into the watched fields to a key-press handler
// before the field sees it (the field acts on shortcuts such as Ctrl+V in its
// own key handling, so the filter must come first); a character the handler
// sets to null is dropped. Also gives the fields' context menu the window's
// right-to-left reading order, without the key hints of commands whose keys
// the handler drops (Ctrl+V, Ctrl+Z, ...): the menu item still works.
class KeyPressFilter : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<void(QObject* sender, QChar& key)>;
    KeyPressFilter(Handler handler, QObject* parent);

    // Watches a field: key presses, context menu, and no input method (an
    // input method commits text without key presses, past the filter).
    void watch(QWidget* field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool swallows(QKeyCombination keys) const;
    void dropSwallowedKeyHints(QMenu& menu) const;

    Handler handler_;
};
