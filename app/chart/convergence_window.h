// SPDX-License-Identifier: MIT
#pragma once

#include "chart/convergence_chart.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <variant>

class QMessageBox;
class TForm1;

// The chart window: owned by the main window but a window of its own,
// non-modal, right to left. It follows the list after every run and clear,
// copies the chart to the clipboard and saves it as PNG or SVG.
class ConvergenceWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ConvergenceWindow(TForm1& form);

    ConvergenceChart* chart() const { return chart_; }

    // Re-reads the run the list shows; done on every show and, while shown,
    // after every run and clear.
    void follow();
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
    void saveAs(const QString& format);

    TForm1& form_;
    ConvergenceChart* chart_;
};

// The message box that reports a failed save, naming the file and the reason;
// not yet shown.
std::unique_ptr<QMessageBox> saveFailureBox(QWidget* owner, const QString& path,
                                            const QString& reason);

// Shows the one chart window of the main window, making it first when needed.
ConvergenceWindow* openConvergenceChart(TForm1& form);
