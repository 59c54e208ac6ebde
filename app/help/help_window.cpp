// SPDX-License-Identifier: MIT
#include "help/help_window.h"

#include "common/faces.h"
#include "common/screen_fit.h"
#include "common/secondary_window.h"
#include "help/help_accessible.h"
#include "help/help_text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

namespace {

// The main window a widget belongs to: the chart window's owner, or the
// main window itself.
QWidget* mainWindowOf(QWidget* widget) {
    QWidget* window = widget->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// An open drop-down or context menu is a window of its own that takes every
// key, so a shortcut of the window it came from never sees F1: this filter,
// on the application, closes the menus and opens the help instead.
class MenuHelpKey : public QObject {
  public:
    MenuHelpKey(QWidget* window, HelpPart part) : QObject(window), window_(window), part_(part) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents))
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || menu != QApplication::activePopupWidget() || menuOwner(menu) != window_)
            return false;
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        showHelp(window_, part_);
        return true;
    }

  private:
    // The window a menu opens from, past the menus it is a submenu of.
    static QWidget* menuOwner(QMenu* menu) {
        QWidget* parent = menu->parentWidget();
        while (auto* parentMenu = qobject_cast<QMenu*>(parent))
            parent = parentMenu->parentWidget();
        return parent ? parent->window() : nullptr;
    }

    QWidget* window_;
    HelpPart part_;
};

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner, secondaryWindowFlags) {
    setModal(false);
    setUpSecondaryWindow(*this, QStringLiteral("helpWindow"), QStringLiteral("עזרה"));
    // Saving, printing and the chart are the main window's, from here too.
    forwardOwnerKeys(*this, {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_P),
                             QKeySequence(Qt::CTRL | Qt::Key_G)});

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("helpText"));
    // A caret the arrows move, line by line, for a screen reader to read.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Read at a size a reader is at ease with, in the window's face.
    browser_->setFont(faceFont(QStringLiteral("Tahoma"), 16));
    QTextOption direction = browser_->document()->defaultTextOption();
    direction.setTextDirection(Qt::RightToLeft);
    browser_->document()->setDefaultTextOption(direction);
    browser_->setHtml(helpHtml());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeCloseButton(*this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(buttons);

    fitToScreen();
}

void HelpWindow::fitToScreen() {
    // Wide enough for the kinds' table (the text's first) with no line
    // broken in any cell, nine tenths of the screen's height, and never more
    // than nine tenths of the screen, whose window frame must fit around it
    // too. On a narrower screen the limits' digits break.
    const std::unique_ptr<QTextDocument> probe(browser_->document()->clone());
    for (QTextFrame* frame : probe->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextCursor cells = table->firstCursorPosition();
            cells.setPosition(table->lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextBlockFormat unbroken;
            unbroken.setNonBreakableLines(true);
            cells.mergeBlockFormat(unbroken);
            break;
        }
    }
    probe->setTextWidth(0);
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = qCeil(probe->size().width()) + 2 * browser_->frameWidth() +
                          browser_->verticalScrollBar()->sizeHint().width() + margins.left() +
                          margins.right();
    const QRect area = parentWidget()->screen()->availableGeometry();
    const QSize most = nineTenths(area.size());
    const QSize size(qMin(textWidth, most.width()), most.height());
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, area));
}

HelpWindow* showHelp(QWidget* from, HelpPart part) {
    QWidget* owner = mainWindowOf(from);
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new HelpWindow(owner);
    // The caret goes where the view goes, before the window takes the focus:
    // a screen reader reads from the caret, and Tab goes to the link after it.
    auto* browser = static_cast<HelpBrowser*>(help->browser());
    const QString chart = QString::fromUtf16(chartHelpAnchor);
    if (part == HelpPart::Chart) {
        browser->followLink(QUrl(QLatin1Char('#') + chart));
    } else {
        QTextCursor top = browser->textCursor();
        top.setPosition(0);
        browser->setTextCursor(top);
    }
    help->setWindowState(help->windowState() & ~Qt::WindowMinimized);
    help->show();
    help->raise();
    help->activateWindow();
    // The view again, now that the window has its size.
    if (part == HelpPart::Chart)
        browser->scrollToAnchor(chart);
    else
        browser->verticalScrollBar()->setValue(0);
    return help;
}

void addHelpKey(QWidget* window, HelpPart part) {
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(key, &QShortcut::activated, window,
                     [window, part] { showHelp(window, part); });
    qApp->installEventFilter(new MenuHelpKey(window, part));
}
