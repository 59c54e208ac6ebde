// SPDX-License-Identifier: MIT
#include "help/help_window.h"

#include "common/faces.h"
#include "common/screen_fit.h"
#include "common/secondary_window.h"
#include "help/help_browser.h"
#include "help/help_text.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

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

// Qt lays a long text out a piece at a time: what the view shows at once,
// the rest on a timer of the document's layout. Until the view has drawn its
// first screen that timer waits, so the window shows its text before it lays
// out the rest (which a scroll or a search lays out at once all the same).
class FirstScreenFirst : public QObject {
  public:
    explicit FirstScreenFirst(QTextBrowser* view)
        : QObject(view), layout_(view->document()->documentLayout()), view_(view->viewport()) {
        layout_->installEventFilter(this);
        view_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::Paint) {
            layout_->removeEventFilter(this);
            view_->removeEventFilter(this);
            deleteLater();
            return false;
        }
        return watched == layout_ && event->type() == QEvent::Timer;
    }

  private:
    QObject* layout_;
    QWidget* view_;
};

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner, secondaryWindowFlags) {
    setModal(false);
    setUpSecondaryWindow(*this, QStringLiteral("helpWindow"), tr("Help"));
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
    // Shown with its scroll bar from the start, the text is laid out once, at
    // the width it is read at, not again when the bar appears; as needed
    // again once shown (showHelp), which hides it where the whole text fits.
    browser_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    new FirstScreenFirst(browser_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeCloseButton(*this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(buttons);

    fitToScreen();
}

namespace {

QTextTable* firstTable(QTextDocument* document) {
    const QList<QTextFrame*> frames = document->rootFrame()->childFrames();
    const auto first = std::find_if(frames.cbegin(), frames.cend(), [](QTextFrame* frame) {
        return qobject_cast<QTextTable*>(frame) != nullptr;
    });
    return first == frames.cend() ? nullptr : qobject_cast<QTextTable*>(*first);
}

// The width of a table of one row with these columns' formats and no text:
// the borders, the paddings and the document's margins around the cells.
qreal emptyRowWidth(const QTextTable& table, const QList<QTextTableCell>& cells) {
    QTextDocument empty;
    empty.setDocumentMargin(table.document()->documentMargin());
    // In the text's font, whose engines the text has already made.
    empty.setDefaultFont(table.document()->defaultFont());
    QTextCursor cursor(&empty);
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints({});
    QTextTable* row = cursor.insertTable(1, int(cells.size()), format);
    for (int column = 0; column < cells.size(); ++column)
        row->cellAt(0, column).setFormat(cells[column].format());
    empty.setTextWidth(0);
    return empty.size().width();
}

} // namespace

// The width of the text's widest line: the kinds' table (the text's first)
// with no line broken in any cell. The rest of the text is not measured:
// neither a word nor a line of the examples is as wide as the table. Each
// cell's text is laid out once, unbroken, as a line of its own: a column is
// as wide as its widest cell in whole pixels, a row of one cell across the
// table (a limit) as wide as its text; the borders and paddings come from
// the table laid out empty. Laying the table itself out unbroken costs
// several layouts of every cell.
int HelpWindow::widestLine() const {
    QTextTable* table = firstTable(browser_->document());
    if (!table)
        return 0;
    QTextDocument lines;
    lines.setDefaultFont(browser_->document()->defaultFont());
    QTextCursor put(&lines);
    QTextBlockFormat unbroken;
    unbroken.setNonBreakableLines(true);
    // Each cell that starts at its place, with its line; the first row of
    // single cells and the first row of one cell across.
    struct Placed {
        int column, span, line;
    };
    std::vector<Placed> placed;
    int singleRow = -1, acrossRow = -1;
    const auto allSingle = [table](int row) {
        for (int column = 0; column < table->columns(); ++column)
            if (table->cellAt(row, column).columnSpan() != 1)
                return false;
        return true;
    };
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            if (!placed.empty())
                put.insertBlock();
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            put.insertFragment(QTextDocumentFragment(text));
            put.mergeBlockFormat(unbroken);
            placed.push_back({column, cell.columnSpan(), put.blockNumber()});
            if (cell.columnSpan() == table->columns() && acrossRow < 0)
                acrossRow = row;
            else if (singleRow < 0 && column == table->columns() - 1 && allSingle(row))
                singleRow = row;
        }
    lines.setTextWidth(0);
    static_cast<void>(lines.size()); // lays every line out
    std::vector<qreal> widest(std::size_t(table->columns()), 0);
    qreal widestAcross = 0;
    for (const Placed& each : placed) {
        // The table gives each column whole pixels.
        const qreal width = std::ceil(lines.findBlockByNumber(each.line).layout()->minimumWidth());
        if (each.span == 1)
            widest[std::size_t(each.column)] = std::max(widest[std::size_t(each.column)], width);
        else if (each.span == table->columns())
            widestAcross = std::max(widestAcross, width);
    }
    qreal width = 0;
    if (singleRow >= 0) {
        QList<QTextTableCell> cells;
        for (int column = 0; column < table->columns(); ++column)
            cells.append(table->cellAt(singleRow, column));
        width = std::accumulate(widest.cbegin(), widest.cend(), qreal(0)) +
                emptyRowWidth(*table, cells);
    }
    if (acrossRow >= 0)
        width =
            std::max(width, widestAcross + emptyRowWidth(*table, {table->cellAt(acrossRow, 0)}));
    return qCeil(width);
}

void HelpWindow::fitToScreen() {
    // Wide enough for the text's widest line, nine tenths of the
    // screen's height, and never more than nine tenths of the screen, whose
    // window frame must fit around it too. On a narrower screen the limits'
    // digits break.
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = widestLine() + 2 * browser_->frameWidth() +
                          browser_->verticalScrollBar()->sizeHint().width() + margins.left() +
                          margins.right();
    const QRect area = parentWidget()->screen()->availableGeometry();
    const QSize most = nineTenths(area.size());
    const QSize size(qMin(textWidth, most.width()), most.height());
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, area));
}

void HelpWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    releaseWhenClosed(*this, [this] { destroy(); });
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
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
