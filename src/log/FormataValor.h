#pragma once

#include "TipoCampo.h"

#include <QString>
#include <QVariant>
#include <optional>

// A field value as the audit log writes it: "Em branco" for an unassigned, null or empty value;
// otherwise by type (numbers with a point and 2 to 5 decimals, dates DD/MM/YYYY, times
// HH:MM:SS). The types without a text of their own give an empty text. Formatting never
// touches the process's regional settings.
QString FormataValor(TipoCampo tipo, const std::optional<QVariant> &valor);
