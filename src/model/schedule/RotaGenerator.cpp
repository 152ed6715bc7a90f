/*
 * Turns a rota plan into schedule rows, one per duty, by dealing out the pharmacies in a ring. The
 * plan is checked first, and a failed check returns its message with no rows. The code after it
 * relies on those checks: at least one pharmacy and one day per duty keep the modulo and the
 * division defined and the date moving forward.
 */
#include "model/schedule/RotaGenerator.h"

namespace {

QString planError(const RotaPlan &plan, const ScheduleLayout &layout)
{
    const int pharmacies = static_cast<int>(plan.pharmacies.size());
    if (pharmacies == 0)
        return QStringLiteral("Wybierz apteki, które mają dyżury po kolei.");
    if (!plan.first.isValid() || !plan.last.isValid())
        return QStringLiteral("Podaj pierwszy i ostatni dzień harmonogramu.");
    if (plan.last < plan.first)
        return QStringLiteral("Ostatni dzień harmonogramu jest przed pierwszym.");
    if (plan.daysPerDuty < 1)
        return QStringLiteral("Dyżur musi trwać co najmniej jeden dzień.");
    if (plan.atOnce < 1 || plan.atOnce > layout.places())
        return QStringLiteral("Liczba aptek na dyżurze musi być od 1 do %1 (tyle miejsc ma dyżur).")
            .arg(layout.places());
    if (plan.atOnce > pharmacies)
        return QStringLiteral("Na dyżurze nie może być więcej aptek (%1), niż jest ich w kolejce (%2).")
            .arg(plan.atOnce)
            .arg(pharmacies);
    return {};
}

} // namespace

Rota generateRota(const RotaPlan &plan, const ScheduleLayout &layout)
{
    Rota rota;
    rota.error = planError(plan, layout);
    if (!rota.ok())
        return rota;

    const size_t turns = plan.pharmacies.size();
    const qint64 days = plan.first.daysTo(plan.last) + 1;
    // Rounds up, since a last duty cut short by the end date still gets its row: 1 to 10 March
    // with 7 days per duty is 10 days, (10 + 6) / 7 = 2 rows, for 1 and 8 March.
    rota.rows.reserve(size_t((days + plan.daysPerDuty - 1) / plan.daysPerDuty));
    // Carries over from duty to duty: three pharmacies with two at once give 1 and 2, then 3 and
    // 1, then 2 and 3.
    size_t next = 0;
    for (QDate start = plan.first; start <= plan.last; start = start.addDays(plan.daysPerDuty)) {
        ScheduleRow row;
        row.record.Year = start.year();
        row.record.Month = start.month();
        row.record.Day = start.day();
        for (int place = 1; place <= plan.atOnce; ++place) {
            layout.dropName(row.record, place, plan.pharmacies[next]);
            next = (next + 1) % turns;
        }
        rota.rows.push_back(std::move(row));
    }
    return rota;
}
