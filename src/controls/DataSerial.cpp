#include "DataSerial.h"

#include <cmath>

namespace {
const QDate kOrigem(1899, 12, 30);
}

double DataParaSerial(const QDate &data)
{
    return data.isValid() ? double(kOrigem.daysTo(data)) : DataSerialVazia;
}

QDate SerialParaData(double serial)
{
    // The whole part is the day on both sides of the origin; the fraction is the time of day.
    if (!std::isfinite(serial) || serial <= DataSerialVazia)
        return QDate();
    return kOrigem.addDays(qint64(std::trunc(serial)));
}
