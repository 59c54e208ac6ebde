// SPDX-License-Identifier: MIT
#include "chart/convergence_window.h"

#include "chart/svg_writer.h"
#include "common/failure_box.h"
#include "common/file_write.h"
#include "common/print_job.h"
#include "common/save_dialog.h"
#include "common/screen_fit.h"
#include "common/secondary_window.h"
#include "common/suggested_name.h"
#include "help/help_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Closing hides it and gives back its window-system window and backing store;
// it stays the one chart window of the main window.
ConvergenceWindow::ConvergenceWindow(QWidget* owner) : QWidget(owner, secondaryWindowFlags) {
    setUpSecondaryWindow(*this, QStringLiteral("convergenceWindow"), tr("Convergence chart"));

    chart_ = new ConvergenceChart(this);
    // Set by hand, since a widget that is a window of its own does not inherit its parent's font.
    chart_->setFont(owner->font());

    // The slot is auto because each button passes a lambda of its own type. Giving this window as
    // the context ends the connections with it.
    const auto makeButton = [this](const char* name, const QString& caption, auto slot) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton("copyImage", tr("Copy as picture"), [this] { copyImage(); }));
    buttons->addWidget(
        makeButton("savePng", tr("Save as PNG…"), [this] { saveAs(QStringLiteral("PNG")); }));
    buttons->addWidget(
        makeButton("saveSvg", tr("Save as SVG…"), [this] { saveAs(QStringLiteral("SVG")); }));
    buttons->addWidget(makeButton("print", tr("Print…"), [this] { print(); }));
    buttons->addStretch();
    buttons->addWidget(makeCloseButton(*this));
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the chart all the height the window gains; the row of buttons keeps
    // its own.
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    // The main window's keys for saving and printing, here for the picture.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, this,
                  [this] { saveAs(QStringLiteral("PNG")); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this, this, [this] { print(); });
    addHelpKey(this, HelpPart::Chart);
    // Its natural size where the screen has room for it, else the screen's.
    resize(sizeHint().boundedTo(screenRoom(*this, owner->window())));
}

// The run is remembered in any case but computed only for a visible window; showEvent() catches up
// for a hidden one, so runs made meanwhile cost nothing here.
void ConvergenceWindow::follow(const std::optional<ListedRun>& run) {
    listedRun_ = run;
    if (isVisible())
        showListedRun();
}

// The chart is computed anew on each show event, even if the run is the same as before.
void ConvergenceWindow::showEvent(QShowEvent* event) {
    showListedRun();
    QWidget::showEvent(event);
}

void ConvergenceWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    releaseWhenClosed(*this, [this] {
        // The chart's kept layers go first, then the window-system window. The run stays in
        // listedRun_, from which the next show fills the chart again.
        chart_->releaseBackdrop();
        destroy();
    });
}

void ConvergenceWindow::showListedRun() {
    if (!listedRun_)
        chart_->setData(std::nullopt);
    else
        chart_->setData(ChartData::compute(*listedRun_));
}

// The picture saved, copied and printed is the chart at its natural size,
// whatever the window's size on screen.
QImage ConvergenceWindow::image() const {
    const QSize size = chart_->sizeHint();
    // A new QImage starts with undefined pixels, so the chart has to paint the whole area. At the
    // chart's size hint that is 1000 by 620 pixels.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    chart_->paintChart(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Draws through the same paintChart() as the PNG and the printout. The summary goes along, so the
// document can carry the chart's words as well.
std::variant<QByteArray, QString> ConvergenceWindow::svg() const {
    const QSize size = chart_->sizeHint();
    return renderSvg(size, windowTitle(), chart_->summary(), [this, size](QPainter& painter) {
        chart_->paintChart(painter, QRectF(QPointF(0, 0), size));
    });
}

void ConvergenceWindow::copyImage() const {
    QApplication::clipboard()->setImage(image());
}

std::optional<QString> ConvergenceWindow::savePng(const QString& path) const {
    return writeImage(path, image(), "PNG");
}

// Two steps can fail, drawing the document and writing it, and either one's reason is returned. If
// drawing fails, the path is not touched.
std::optional<QString> ConvergenceWindow::saveSvg(const QString& path) const {
    const std::variant<QByteArray, QString> document = svg();
    if (const QString* failure = std::get_if<QString>(&document))
        return *failure;
    return writeFile(path, std::get<QByteArray>(document));
}

QString ConvergenceWindow::suggestedBaseName() const {
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // run, and hides the free function.
    return ::suggestedBaseName(listedRun_) + QStringLiteral("-chart");
}

void ConvergenceWindow::saveAs(const QString& format) {
    // The format doubles as the word in the title and, in lower case, as the suffix: "PNG" gives
    // "png". An empty path means that no file was chosen, and nothing is written.
    const QString suffix = format.toLower();
    const QString path = askSaveFileName(this, tr("Save the chart as %1").arg(format),
                                         suggestedBaseName(), format, suffix);
    if (!path.isEmpty())
        saveTo(path, format);
}

bool ConvergenceWindow::saveTo(const QString& path, const QString& format) {
    // The comparison is exact, upper case included: whatever is not "PNG" is written as SVG.
    return reportedSave(this, path, format == QLatin1String("PNG") ? savePng(path) : saveSvg(path));
}

void ConvergenceWindow::paintPage(QPainter& painter, const QRectF& page) const {
    // Drawn at its natural size, scaled to the page: the chart's pixel
    // fonts and lines keep their proportions, whatever the window's size.
    const QSizeF size = chart_->sizeHint();
    // The smaller ratio lets both sides fit. On a page of 3000 by 2000, a chart of 1000 by 620
    // gets min(3, 3.23) = 3 and becomes 3000 by 1860, with 70 free above and below.
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.save();
    // Moved before scaling, so the offset counts in the page's units; the other way round it would
    // be scaled as well.
    painter.translate(page.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    chart_->paintChart(painter, QRectF(QPointF(0, 0), size));
    painter.restore();
}

void ConvergenceWindow::print() {
    // Named in the printer's queue as the list's printout is, by its run.
    const QString title =
        listedRun_ ? QStringLiteral("%1: %2").arg(windowTitle(), printoutTitle(*listedRun_))
                   : windowTitle();
    // The page's size is read from the device inside the callback, when the page is painted, so it
    // is that of the device actually printed on.
    printDocument(this, title, suggestedBaseName(), QPageLayout::Landscape,
                  [this](QPainter& painter, QPagedPaintDevice& device) {
                      paintPage(painter, QRectF(0, 0, device.width(), device.height()));
                  });
}
