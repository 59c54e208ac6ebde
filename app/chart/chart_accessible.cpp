// SPDX-License-Identifier: MIT
#include "chart/chart_accessible.h"

#include "chart/chart_tips.h"
#include "chart/convergence_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Enter in the chart sends a screen reader to the chart's whole description,
// a child after the marks; any other key, or the focus leaving, brings it
// back to the cursor's mark. The chart itself announces only a line.
class SummaryKey : public QObject {
  public:
    explicit SummaryKey(ConvergenceChart* chart) : QObject(chart), chart_(chart) {
        chart->installEventFilter(this);
    }

    // Without Q_OBJECT, findChild would take any child for one (Qt 6.8
    // refuses to compile it): the chart's children looked at by type.
    static SummaryKey* of(const ConvergenceChart* chart) {
        for (QObject* child : chart->children())
            if (auto* key = dynamic_cast<SummaryKey*>(child))
                return key;
        return nullptr;
    }
    // The summary holds the screen reader's focus.
    bool told() const { return told_ && chart_->hasFocus() && chart_->data(); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            told_ = false;
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                               (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            told_ = enter && chart_->data();
            if (told_) {
                QAccessibleEvent focus(chart_, QAccessible::Focus);
                focus.setChild(int(chart_->marks().size()));
                QAccessible::updateAccessibility(&focus);
                return true;
            }
        }
        return false;
    }

  private:
    ConvergenceChart* chart_;
    bool told_ = false;
};

bool summaryTold(const ConvergenceChart* chart) {
    const SummaryKey* key = SummaryKey::of(chart);
    return key && key->told();
}

// Presents the chart to Qt's accessibility layer as a widget with one child interface per mark. Qt
// calls the factory function at the end, which wraps the chart; the wrapper creates mark
// interfaces on demand, with a mark's index in marks() as its child index. Both compare the
// chart's generation counter with the value they stored, so an interface made for earlier data
// reports itself invalid, and the wrapper empties its cache at the next valid child request.
// Position, wording and focus are read from the chart at each call, not stored.
constexpr double markRadius = 6; // half the side of the square a mark fills for a pointer

// A child of the chart with no object and no children of its own: a mark or
// the whole description.
class ChartChildAccessible : public QAccessibleInterface {
  public:
    explicit ChartChildAccessible(ConvergenceChart* chart) : chart_(chart) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(chart_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QPointer<ConvergenceChart> chart_;
};

// A point of a series or its end, as assistive tools see it: named by its
// tooltip's words, in screen coordinates where it is drawn.
class ChartMarkAccessible : public ChartChildAccessible {
  public:
    ChartMarkAccessible(ConvergenceChart* chart, int mark)
        : ChartChildAccessible(chart), mark_(mark), generation_(chart->generation()) {}

    bool isValid() const override {
        return chart_ && chart_->generation() == generation_ && mark_ < int(chart_->marks().size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? chart_->markText(mark_) : QString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        // The end mark of a series that stopped with a convert error has no position; the empty
        // rectangle returned for it contains no point, so childAt passes over it.
        const std::optional<QPointF> at = chart_->markPosition(mark_, chart_->size());
        if (!at)
            return {};
        const QPoint centre = chart_->mapToGlobal(at->toPoint());
        const int r = int(markRadius);
        // A centre at (100, 50) gives a square of 12 by 12 pixels whose top left corner is (94,
        // 44).
        return {centre - QPoint(r, r), QSize(2 * r, 2 * r)};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.focused = chart_->hasFocus() && chart_->cursorMark() == mark_ && !summaryTold(chart_);
        if (!chart_->markPosition(mark_, chart_->size()) || !chart_->isVisible())
            state.invisible = true;
        return state;
    }

  private:
    int mark_;
    int generation_;
};

// The chart's whole description (the header, the axes, the legend with each
// series' end, the keys), the child after the marks, named by it.
class ChartSummaryAccessible : public ChartChildAccessible {
  public:
    explicit ChartSummaryAccessible(ConvergenceChart* chart) : ChartChildAccessible(chart) {}

    bool isValid() const override { return chart_ && chart_->data(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return chart_->summary() + QLatin1Char('\n') + chartKeysText();
    }
    QRect rect() const override {
        return chart_ ? QRect(chart_->mapToGlobal(QPoint(0, 0)), chart_->size()) : QRect();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = isValid() && summaryTold(chart_);
        state.invisible = !chart_ || !chart_->isVisible();
        return state;
    }
};

class ConvergenceChartAccessible : public QAccessibleWidget {
  public:
    explicit ConvergenceChartAccessible(ConvergenceChart* chart)
        : QAccessibleWidget(chart, QAccessible::Chart) {
        if (!SummaryKey::of(chart))
            new SummaryKey(chart);
    }
    ~ConvergenceChartAccessible() override {
        dropMarks();
        if (summary_)
            QAccessible::deleteAccessibleInterface(summary_);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return chart()->window()->windowTitle();
        case QAccessible::Description:
            return announcement();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The marks, then the whole description.
    int childCount() const override {
        return chart()->data() ? int(chart()->marks().size()) + 1 : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index == int(chart()->marks().size())) {
            if (!summary_)
                summary_ =
                    QAccessible::registerAccessibleInterface(new ChartSummaryAccessible(chart()));
            return QAccessible::accessibleInterface(summary_);
        }
        // Marks of older data are gone: their children with them.
        if (generation_ != chart()->generation()) {
            dropMarks();
            generation_ = chart()->generation();
        }
        if (const auto known = marks_.constFind(index); known != marks_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* mark = new ChartMarkAccessible(chart(), index);
        marks_.insert(index, QAccessible::registerAccessibleInterface(mark));
        return mark;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (summary_ && child == QAccessible::accessibleInterface(summary_))
            return chart()->data() ? int(chart()->marks().size()) : -1;
        for (auto known = marks_.constBegin(); known != marks_.constEnd(); ++known)
            if (QAccessible::accessibleInterface(known.value()) == child)
                return generation_ == chart()->generation() ? known.key() : -1;
        return -1;
    }
    // The cursor's mark where marks overlap, else the first there.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* focused = focusChild(); focused && focused->rect().contains(x, y))
            return focused;
        for (int i = 0; i < int(chart()->marks().size()); ++i)
            if (QAccessibleInterface* mark = child(i); mark->rect().contains(x, y))
                return mark;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (summaryTold(chart()))
            return child(int(chart()->marks().size()));
        return chart()->hasFocus() && chart()->cursorMark() >= 0 ? child(chart()->cursorMark())
                                                                 : nullptr;
    }

  private:
    ConvergenceChart* chart() const { return static_cast<ConvergenceChart*>(widget()); }

    // What a screen reader says as the chart takes the focus: the run, the
    // cursor, the keys that matter first; the rest is Enter away.
    QString announcement() const {
        const std::optional<ChartData>& data = chart()->data();
        if (!data)
            return chart()->summary().section(QLatin1Char('\n'), 0, 0);
        // The cursor's series and row (or its end); its ratio is read as the
        // cursor moves.
        const int cursor = chart()->cursorMark();
        return chartAnnouncement(
            *data, cursor >= 0 ? chart()->markText(cursor).section(QStringLiteral(", "), 0, 1)
                               : QString());
    }

    void dropMarks() const {
        for (const QAccessible::Id id : std::as_const(marks_))
            QAccessible::deleteAccessibleInterface(id);
        marks_.clear();
    }

    mutable QHash<int, QAccessible::Id> marks_;
    mutable int generation_ = 0;
    mutable QAccessible::Id summary_ = 0;
};

} // namespace

QAccessibleInterface* convergenceChartAccessible(const QString& className, QObject* object) {
    // Qt asks with the class names up the object's inheritance chain, and a null answer lets it
    // try further. The name match is what permits the cast.
    if (className == QLatin1String(ConvergenceChart::staticMetaObject.className()))
        return new ConvergenceChartAccessible(static_cast<ConvergenceChart*>(object));
    return nullptr;
}
