// SPDX-License-Identifier: MIT
// The module that carries QtPrintSupport; see print_dialog.h.
#include "common/print_dialog.h"

#include "common/message_box.h"

#include <QBoxLayout>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <type_traits>

namespace {

// Qt's dialog tries the file it is to print to by opening it for appending,
// and removes it again when it was not there: a FIFO blocks that open until
// some reader comes (the program freezes), and a dangling link gets its
// target created, empty, and is itself removed. Such a target is refused
// before Qt opens it; the dialog stays open for another name.
bool refusedTarget(QPrintDialog& dialog) {
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!field || !field->isEnabled())
        return false; // a printer, not a file
    const QFileInfo target(field->text());
    const bool dangling = target.isSymLink() && !target.exists();
    const bool special = target.exists() && !target.isFile() && !target.isDir();
    if (!dangling && !special)
        return false;
    QString shown = field->text();
    for (QChar& c : shown)
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
    messageBox(QMessageBox::Warning, dialog.windowTitle(),
               QCoreApplication::translate("PrintDialog",
                                           "%1 is not a regular file (a pipe, a device or a link "
                                           "to a file that does not exist).\nChoose another name.")
                   .arg(shown),
               BoxWords::Hebrew, &dialog)
        ->exec();
    return true;
}

// The margins of the page's set-up (the print dialog's properties): Qt
// shows the printer's least margins (3.53 mm for a PDF) where the page gets
// 10 mm, in four boxes without a word of what they are, and under right to
// left it mirrors the row of the left and the right box. Here each box is
// set to the margin the page will get, no less than that, says its side,
// and stands on it.
class PageMarginsFix : public QObject {
  public:
    // Watches the dialogs of printDialog: the properties dialog is made
    // with it, and again for each printer chosen.
    explicit PageMarginsFix(QPrintDialog& printDialog) : QObject(&printDialog) {
        printDialog.installEventFilter(this);
        for (QDialog* child : printDialog.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::ChildAdded)
                if (QObject* child = static_cast<QChildEvent*>(event)->child();
                    child->isWidgetType())
                    child->installEventFilter(this);
        } else if (event->type() == QEvent::Show &&
                   watched->findChild<QDoubleSpinBox*>(QLatin1String(sides[0].name))) {
            fix(*static_cast<QWidget*>(watched));
        }
        return false;
    }

  private:
    static constexpr struct {
        const char* name;
        const char* label; // the catalogue's source text
    } sides[] = {{"leftMargin", QT_TRANSLATE_NOOP("PrintDialog", "Left: ")},
                 {"rightMargin", QT_TRANSLATE_NOOP("PrintDialog", "Right: ")},
                 {"topMargin", QT_TRANSLATE_NOOP("PrintDialog", "Top: ")},
                 {"bottomMargin", QT_TRANSLATE_NOOP("PrintDialog", "Bottom: ")}};

    static void fix(QWidget& dialog) {
        auto* left = dialog.findChild<QDoubleSpinBox*>(QLatin1String(sides[0].name));
        auto* right = dialog.findChild<QDoubleSpinBox*>(QLatin1String(sides[1].name));
        for (const auto& side : sides)
            if (auto* box = dialog.findChild<QDoubleSpinBox*>(QLatin1String(side.name))) {
                const QString label = QCoreApplication::translate("PrintDialog", side.label);
                box->setPrefix(label);
                box->setAccessibleName(QCoreApplication::translate("PrintDialog", "Margins, ") +
                                       label.chopped(2));
            }
        // The left and the right box share a row: swapped, so that the
        // mirroring puts each on its own side.
        if (left && right && left->parentWidget() && left->parentWidget()->layout())
            if (auto* row = rowOf(*left->parentWidget()->layout(), *left, *right)) {
                const int leftAt = row->indexOf(left);
                const int rightAt = row->indexOf(right);
                if (dialog.isRightToLeft() && leftAt < rightAt) {
                    row->removeWidget(left);
                    row->removeWidget(right);
                    row->insertWidget(leftAt, right);
                    row->insertWidget(rightAt, left);
                }
            }
        auto* units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"));
        if (!units)
            return;
        const auto least = [&dialog, units] {
            const auto unit = units->currentData().value<QPageLayout::Unit>();
            QPageLayout layout = withSensibleMargins(QPageLayout());
            layout.setUnits(unit);
            const QMarginsF margins = layout.margins();
            const qreal values[] = {margins.left(), margins.right(), margins.top(),
                                    margins.bottom()};
            for (size_t i = 0; i < std::size(sides); ++i)
                if (auto* box = dialog.findChild<QDoubleSpinBox*>(QLatin1String(sides[i].name))) {
                    box->setMinimum(values[i]);
                    box->setValue(std::max(box->value(), values[i]));
                }
        };
        least();
        // Again after Qt converts the boxes to another unit; once a dialog.
        if (!dialog.property("morvaneLeastMargins").toBool()) {
            dialog.setProperty("morvaneLeastMargins", true);
            QObject::connect(units, &QComboBox::currentIndexChanged, &dialog, least);
        }
    }

    // The box layout under layout that holds both boxes, or none.
    static QBoxLayout* rowOf(QLayout& layout, QWidget& one, QWidget& other) {
        if (auto* box = qobject_cast<QBoxLayout*>(&layout);
            box && box->indexOf(&one) >= 0 && box->indexOf(&other) >= 0)
            return box;
        for (int i = 0; i < layout.count(); ++i)
            if (QLayout* inner = layout.itemAt(i)->layout())
                if (QBoxLayout* found = rowOf(*inner, one, other))
                    return found;
        return nullptr;
    }
};

} // namespace

// C linkage only fixes the symbol's name: the program and the module are built
// together, by one compiler. NOLINTNEXTLINE(clang-diagnostic-return-type-c-linkage)
extern "C" Q_DECL_EXPORT PrintOutcome morvaneRunPrintDialog(QWidget* owner,
                                                            const PrintRequest& request,
                                                            const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.title);
    printer.setPageOrientation(request.orientation);
    // The dialog's print to file offers this name; a default printer, when
    // there is one, stays the dialog's first choice.
    printer.setOutputFileName(request.offeredFileName);
    if (const QString name = QPrinterInfo::defaultPrinterName(); !name.isEmpty())
        printer.setPrinterName(name);

    // The margins the page will get, shown as such.
    printer.setPageLayout(withSensibleMargins(printer.pageLayout()));

    QPrintDialog dialog(&printer, owner);
    new PageMarginsFix(dialog);
    // The whole document, always: no page range, selection or current page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The print button runs the target's check first, then Qt's own.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
            if (!refusedTarget(dialog))
                QMetaObject::invokeMethod(&dialog, "_q_checkFields");
        });
    }
    PrintOutcome outcome;
    if (dialog.exec() != QDialog::Accepted)
        return outcome;
    printer.setPageLayout(withSensibleMargins(printer.pageLayout()));
    outcome.layout = printer.pageLayout();
    outcome.resolution = printer.resolution();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        outcome.choice = PrintOutcome::ToFile;
        outcome.fileName = printer.outputFileName();
        return outcome;
    }
    outcome.printerName = printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) {
        outcome.choice = PrintOutcome::PrinterFailed;
        return outcome;
    }
    paint(painter, printer);
    outcome.choice = painter.end() ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
    return outcome;
}

// Compile-time check that the entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&morvaneRunPrintDialog), RunPrintDialogFunction>);
