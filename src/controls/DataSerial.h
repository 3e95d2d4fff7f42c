#pragma once

#include <QDate>

// The suite's date serial: days since 30/12/1899 as a double. The empty date is the day before
// 01/01/0001.
inline constexpr double DataSerialVazia = -693594.0;

// A null QDate gives DataSerialVazia.
double DataParaSerial(const QDate &data);
// DataSerialVazia (or a serial before 01/01/0001) gives a null QDate; the fraction (time) is dropped.
QDate SerialParaData(double serial);
