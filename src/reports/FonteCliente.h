#pragma once

#include "ListDataSource.h"

#include <QByteArray>

struct RegistroCliente;

// The client record and its logo as the page frame reads them: one row with CLNT1, ENDERE, CGC,
// MEXER and LOGO (the picture decoded once; a null image when there is none or it is unreadable).
rpt::ListDataSource FonteCliente(const RegistroCliente &cliente, const QByteArray &logo);
// The same fields without a row, until the first run reads the record.
rpt::ListDataSource FonteClienteVazia();
