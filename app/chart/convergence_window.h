// SPDX-License-Identifier: MIT
#pragma once

#include "chart/convergence_chart.h"
#include "common/listed_run.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <variant>

class QPainter;

// The chart window: owned by the main window and kept above it, non-modal,
// right to left, in the owner's font, opening at a size that fits the
// screen. It follows the list after every run and clear, copies the chart to
// the clipboard, saves it as PNG or SVG and prints it on one landscape page.
class ConvergenceWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ConvergenceWindow(QWidget* owner);

    ConvergenceChart* chart() const { return chart_; }

    // The run the list shows now, none after a clear. The chart is computed
    // for it while the window is shown, else on the next show.
    void follow(const std::optional<ListedRun>& run);

    void copyImage() const;
    // Write the chart all or nothing (common/file_write); the reason when
    // that failed.
    std::optional<QString> savePng(const QString& path) const;
    std::optional<QString> saveSvg(const QString& path) const;
    // Writes the chart in format ("PNG" or "SVG") to path; a failure is
    // reported in the save-failure box and leaves the file as it was.
    bool saveTo(const QString& path, const QString& format);
    // The chart on a page: as large as fits, its proportions kept.
    void paintPage(QPainter& painter, const QRectF& page) const;
    // The file name the save and print dialogs offer, without its suffix.
    QString suggestedBaseName() const;

    QImage image() const;
    // The SVG document, or why QtSvg's module could not be loaded.
    std::variant<QByteArray, QString> svg() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void showListedRun();
    void saveAs(const QString& format);
    void print();

    ConvergenceChart* chart_;
    std::optional<ListedRun> listedRun_;
};
