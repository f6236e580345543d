#pragma once
// A month calendar. The selected date is kept by the control (it survives an unload like every
// design value); the program sets it day, month and year at once and is refused a date that does
// not exist or lies outside the calendar's range. DateClick is raised only by the student's click
// on a date, never by a program write.
#include "ui/runtime/Control.h"

#include <QDate>
#include <functional>

class QCalendarWidget;

namespace ui {

class Calendar : public Control {
public:
    struct Design {
        QDate minimum{1753, 1, 1};
        QDate maximum{9999, 12, 31};
        KESTROVA_COMMON_DESIGN
    };
    Calendar(Container* parent, Rect rect, Design design);
    Calendar(Container* parent, Rect rect) : Calendar(parent, rect, Design{}) {}

    int Day() const { return date_.day(); }
    int Month() const { return date_.month(); }
    int Year() const { return date_.year(); }
    QDate Value() const { return date_; }
    // False, and nothing changes, when d/m/y is no date or lies outside the range. Raises nothing.
    bool setDate(int day, int month, int year);
    bool setValue(const QDate& date);

    // Today's date for every calendar; tests put their own clock here (an empty function restores
    // the system's).
    static QDate today();
    static void setTodayProvider(std::function<QDate()> provider);

    std::function<void()> DateClick;

    // The student's click on a date, as the widget reports it.
    void clicked(const QDate& date);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void resetToDesign() override;
    void applyProperties() override;

private:
    QCalendarWidget* calendar() const;
    Design design_;
    QDate date_;
};

} // namespace ui
