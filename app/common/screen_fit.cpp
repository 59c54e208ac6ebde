// SPDX-License-Identifier: MIT
#include "common/screen_fit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

QMargins frameOf(const QWidget* widget) {
    const QWindow* handle = widget ? widget->windowHandle() : nullptr;
    if (!handle)
        return {};
    QMargins frame = handle->frameMargins();
    // At a fractional scale the frame's size in device pixels is rounded
    // to whole pixels here: a pixel more keeps it inside.
    const qreal ratio = handle->devicePixelRatio();
    if (!frame.isNull() && ratio != std::floor(ratio))
        frame += QMargins(0, 0, 1, 1);
    return frame;
}

QString scrolledName() {
    return QStringLiteral("screenFitScroll");
}

// A dialog whose least size is larger than room (Qt's printer-properties
// dialog is 538 pixels high at its least, a 2x screen of 800 leaves 400):
// all it holds but its buttons goes into a scroll area, which bounds its
// least size no more, and the buttons stay in sight below it. Done once.
void scrollWhatDoesNotFit(QWidget& window, const QSize& room) {
    QLayout* laidOut = window.layout();
    if (!window.inherits("QDialog") || !laidOut ||
        window.findChild<QScrollArea*>(scrolledName(), Qt::FindDirectChildrenOnly))
        return;
    const QSize least = laidOut->totalMinimumSize();
    if (least.width() <= room.width() && least.height() <= room.height())
        return;
    QDialogButtonBox* buttons = nullptr;
    for (auto* box : window.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly))
        if (laidOut->indexOf(box) >= 0)
            buttons = box;
    if (buttons)
        laidOut->removeWidget(buttons);
    const QMargins margins = laidOut->contentsMargins();
    auto* content = new QWidget;
    content->setLayout(laidOut); // taken from the window, with what it lays out
    laidOut->setContentsMargins({});
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(scrolledName());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // As wide as what it holds with a scroll bar beside, where that fits.
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    scroll->setMinimumWidth(std::min(content->minimumSizeHint().width() + bar,
                                     room.width() - margins.left() - margins.right()));
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(margins);
    outer->addWidget(scroll);
    if (buttons)
        outer->addWidget(buttons);
    scroll->show();
    outer->activate();
}

// A dialog whose content was put in a scroll area, made as tall as that
// content and its buttons want, within the room on its screen.
void regrowScrolled(QWidget& window) {
    const auto* scroll = window.findChild<QScrollArea*>(scrolledName(), Qt::FindDirectChildrenOnly);
    if (!scroll || !scroll->widget())
        return;
    const int wanted = scroll->widget()->sizeHint().height() + window.height() - scroll->height();
    const int height = std::min(wanted, screenRoom(window).height());
    if (window.height() < height)
        window.resize(window.width(), height);
}

bool isFramedWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() &&
           (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool);
}

// Bounds each window as it is shown, with the frame of the active window
// standing for its own; then, at its first exposure (the window manager has
// framed and placed it by then), keeps it inside the screen.
class ScreenKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // A maximized or full-screen window fits as it is.
            if (widget && isFramedWindow(widget) &&
                !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                const QSize room = screenRoom(*widget, QApplication::activeWindow());
                scrollWhatDoesNotFit(*widget, room);
                if (widget->width() > room.width() || widget->height() > room.height())
                    widget->resize(widget->size().boundedTo(room));
                placing_.append(widget);
            }
        } else if (event->type() == QEvent::Resize) {
            // A dialog that grows once shown (the print dialog's options
            // opened) is kept inside the screen too; one still waiting for
            // its first exposure is placed then. (A main window's size is
            // the user's and its own.)
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && isFramedWindow(widget) && widget->windowType() != Qt::Window &&
                widget->isVisible() && !placing_.contains(widget) && widget->windowHandle() &&
                widget->windowHandle()->isExposed())
                // Once the layout that grew it is done with it (a dialog
                // too tall then is laid out anew). A scrolled dialog that the
                // program shrank (the print dialog's options closed) takes
                // the height of what it holds again, as far as there is room.
                QTimer::singleShot(0, widget, [widget, asked = !event->spontaneous()] {
                    if (asked)
                        regrowScrolled(*widget);
                    keepOnScreen(*widget);
                });
        } else if (event->type() == QEvent::Hide) {
            placing_.removeAll(qobject_cast<QWidget*>(watched));
        } else if (event->type() == QEvent::Expose && !placing_.isEmpty()) {
            auto* window = qobject_cast<QWindow*>(watched);
            placing_.removeAll(nullptr);
            for (const QPointer<QWidget>& widget : std::as_const(placing_)) {
                if (window && window->isExposed() && widget->windowHandle() == window) {
                    QWidget& placed = *widget;
                    placing_.removeAll(widget);
                    keepOnScreen(placed);
                    break;
                }
            }
        }
        return false;
    }

  private:
    QList<QPointer<QWidget>> placing_;
};

} // namespace

QSize screenRoom(const QWidget& window, const QWidget* framedLike) {
    QMargins frame = frameOf(&window);
    if (frame.isNull())
        frame = frameOf(framedLike);
    const QSize available = window.screen()->availableGeometry().size();
    return available.shrunkBy(frame).expandedTo(QSize(1, 1));
}

void keepOnScreen(QWidget& window) {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect available = window.screen()->availableGeometry();
    const QSize room = screenRoom(window);
    scrollWhatDoesNotFit(window, room);
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
    const QRect frame = window.frameGeometry();
    QRect inside = frame;
    inside.moveRight(std::min(inside.right(), available.right()));
    inside.moveBottom(std::min(inside.bottom(), available.bottom()));
    inside.moveLeft(std::max(inside.left(), available.left()));
    inside.moveTop(std::max(inside.top(), available.top()));
    if (inside.topLeft() != frame.topLeft())
        window.move(inside.topLeft());
}

void keepWindowsOnScreen(QApplication& application) {
    const QString name = QStringLiteral("screenKeeper");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* keeper = new ScreenKeeper(&application);
    keeper->setObjectName(name);
    application.installEventFilter(keeper);
}
