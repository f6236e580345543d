#include "ui/controls/Calendar.h"

#include <QCalendarWidget>
#include <QSignalBlocker>

namespace ui {

namespace {
std::function<QDate()>& todayProvider() {
    static std::function<QDate()> provider;
    return provider;
}
} // namespace

QDate Calendar::today() {
    if (todayProvider()) return todayProvider()();
    return QDate::currentDate();
}

void Calendar::setTodayProvider(std::function<QDate()> provider) {
    todayProvider() = std::move(provider);
}

Calendar::Calendar(Container* parent, Rect rect, Design design)
    : Control(parent, rect, KESTROVA_COMMON_OF(design)), design_(design), date_(today()) {}

QCalendarWidget* Calendar::calendar() const {
    return static_cast<QCalendarWidget*>(widget());
}

QWidget* Calendar::createWidget(QWidget* parent) {
    auto* c = new QCalendarWidget(parent);
    c->setGridVisible(false);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The design width has no room for day names longer than a letter.
    c->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    c->setFirstDayOfWeek(Qt::Sunday);
    // Keyboard moves and month paging change the selection without a click: the control follows
    // them so that what it reports is what the student sees.
    QObject::connect(c, &QCalendarWidget::selectionChanged, c, [this, c] {
        if (c->selectedDate().isValid()) date_ = c->selectedDate();
    });
    QObject::connect(c, &QCalendarWidget::clicked, c, [this](const QDate& date) { clicked(date); });
    return c;
}

void Calendar::clicked(const QDate& date) {
    if (!date.isValid() || date < design_.minimum || date > design_.maximum) return;
    date_ = date;
    if (QCalendarWidget* c = calendar()) {
        const QSignalBlocker block(c);
        c->setSelectedDate(date);
    }
    dispatch(DateClick, "date click");
}

void Calendar::resetToDesign() {
    // The date is the control's value, not a design value: like the month view, it keeps the date
    // it had; a fresh load starts from today.
    date_ = today();
}

void Calendar::applyProperties() {
    QCalendarWidget* c = calendar();
    const QSignalBlocker block(c);
    c->setDateRange(design_.minimum, design_.maximum);
    c->setSelectedDate(date_);
}

bool Calendar::setDate(int day, int month, int year) {
    if (!QDate::isValid(year, month, day)) return false;
    return setValue(QDate(year, month, day));
}

bool Calendar::setValue(const QDate& date) {
    if (!date.isValid() || date < design_.minimum || date > design_.maximum) return false;
    date_ = date;
    if (QCalendarWidget* c = calendar()) {
        const QSignalBlocker block(c);
        c->setSelectedDate(date);
    }
    return true;
}

} // namespace ui
