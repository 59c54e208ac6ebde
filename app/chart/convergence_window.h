// SPDX-License-Identifier: MIT
#pragma once

#include "chart/convergence_chart.h"
#include "common/listed_run.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <variant>

class QMessageBox;

// The chart window: owned by the main window and kept above it, non-modal,
// right to left, in the owner's font, opening at a size that fits the
// screen. It follows the list after every run and clear, copies the chart to
// the clipboard and saves it as PNG or SVG.
class ConvergenceWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ConvergenceWindow(QWidget* owner);

    ConvergenceChart* chart() const { return chart_; }

    // The run the list shows now, none after a clear. The chart is computed
    // for it while the window is shown, else on the next show.
    void follow(const std::optional<ListedRun>& run);

    void copyImage() const;
    // Write the chart through a QSaveFile; the reason when that failed.
    std::optional<QString> savePng(const QString& path) const;
    std::optional<QString> saveSvg(const QString& path) const;

    QImage image() const;
    // The SVG document, or why QtSvg's module could not be loaded.
    std::variant<QByteArray, QString> svg() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showListedRun();
    void saveAs(const QString& format);

    ConvergenceChart* chart_;
    std::optional<ListedRun> listedRun_;
};

// The message box that reports a failed save, naming the file and the reason;
// not yet shown.
std::unique_ptr<QMessageBox> saveFailureBox(QWidget* owner, const QString& path,
                                            const QString& reason);
