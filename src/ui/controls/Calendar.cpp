#include "ui/controls/Calendar.h"

#include <QCalendarWidget>
#include <QIcon>
#include <QSignalBlocker>
#include <QToolButton>

namespace ui {

namespace {
std::function<QDate()>& todayProvider() {
    static std::function<QDate()> provider;
    return provider;
}

// Every calendar would draw its month arrows from icons of its own, and Qt caches the drawn copies
// by icon: the first calendar's arrows serve all later ones, so a reload adds no copies.
void shareMonthArrows(QCalendarWidget* c) {
    static QIcon* arrows[2] = {};
    const char* const names[2] = {"qt_calendar_prevmonth", "qt_calendar_nextmonth"};
    for (int i = 0; i < 2; ++i) {
        auto* button = c->findChild<QToolButton*>(QLatin1String(names[i]));
        if (!button) continue;
        if (!arrows[i])
            arrows[i] = new QIcon(button->icon()); // kept for the program's life
        else
            button->setIcon(*arrows[i]);
    }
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
    shareMonthArrows(c);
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
