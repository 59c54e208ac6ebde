// SPDX-License-Identifier: MIT
#include "chart/chart_accessible.h"

#include "chart/convergence_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

constexpr double markRadius = 6; // half the side of the square a mark fills for a pointer

// A point of a series or its end, as assistive tools see it: named by its
// tooltip's words, in screen coordinates where it is drawn.
class ChartMarkAccessible : public QAccessibleInterface {
  public:
    ChartMarkAccessible(ConvergenceChart* chart, int mark)
        : chart_(chart), mark_(mark), generation_(chart->generation()) {}

    bool isValid() const override {
        return chart_ && chart_->generation() == generation_ && mark_ < int(chart_->marks().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(chart_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? chart_->markText(mark_) : QString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const std::optional<QPointF> at = chart_->markPosition(mark_, chart_->size());
        if (!at)
            return {};
        const QPoint centre = chart_->mapToGlobal(at->toPoint());
        const int r = int(markRadius);
        return {centre - QPoint(r, r), QSize(2 * r, 2 * r)};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.focused = chart_->hasFocus() && chart_->cursorMark() == mark_;
        if (!chart_->markPosition(mark_, chart_->size()) || !chart_->isVisible())
            state.invisible = true;
        return state;
    }

  private:
    QPointer<ConvergenceChart> chart_;
    int mark_;
    int generation_;
};

class ConvergenceChartAccessible : public QAccessibleWidget {
  public:
    explicit ConvergenceChartAccessible(ConvergenceChart* chart)
        : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~ConvergenceChartAccessible() override { dropMarks(); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return chart()->window()->windowTitle();
        case QAccessible::Description:
            return chart()->summary() + QLatin1Char('\n') + ConvergenceChart::keysText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return int(chart()->marks().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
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
        for (auto known = marks_.constBegin(); known != marks_.constEnd(); ++known)
            if (QAccessible::accessibleInterface(known.value()) == child)
                return generation_ == chart()->generation() ? known.key() : -1;
        return -1;
    }
    // The cursor's mark where marks overlap, else the first there.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* focused = focusChild(); focused && focused->rect().contains(x, y))
            return focused;
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* mark = child(i); mark->rect().contains(x, y))
                return mark;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return chart()->hasFocus() && chart()->cursorMark() >= 0 ? child(chart()->cursorMark())
                                                                 : nullptr;
    }

  private:
    ConvergenceChart* chart() const { return static_cast<ConvergenceChart*>(widget()); }

    void dropMarks() const {
        for (const QAccessible::Id id : std::as_const(marks_))
            QAccessible::deleteAccessibleInterface(id);
        marks_.clear();
    }

    mutable QHash<int, QAccessible::Id> marks_;
    mutable int generation_ = 0;
};

} // namespace

QAccessibleInterface* convergenceChartAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ConvergenceChart::staticMetaObject.className()))
        return new ConvergenceChartAccessible(static_cast<ConvergenceChart*>(object));
    return nullptr;
}
