/*
 * Packs the client's texts and logo into a list source, matching values to names by position.
 */
#include "FonteCliente.h"

#include "Tdm.h"

#include <QImage>

namespace {

// The row built in FonteCliente follows this order; change both together. The empty source uses
// the same names.
const QStringList kCampos = {QStringLiteral("CLNT1"), QStringLiteral("ENDERE"), QStringLiteral("CGC"),
                             QStringLiteral("MEXER"), QStringLiteral("LOGO")};

} // namespace

rpt::ListDataSource FonteCliente(const RegistroCliente &cliente, const QByteArray &logo)
{
    // Decoded here rather than on every page that prints it.
    return rpt::ListDataSource(kCampos, {{cliente.CLNT1, cliente.ENDERE, cliente.CGC, cliente.MEXER,
                                          QImage::fromData(logo)}});
}

rpt::ListDataSource FonteClienteVazia()
{
    return rpt::ListDataSource(kCampos);
}
