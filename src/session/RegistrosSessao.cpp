/*
 * Turns session requests and replies into fixed-size byte records and back. One table per record
 * type pairs each field's offset and capacity with a member pointer, and the same table drives
 * both directions, so a layout change is made in one place. The public functions pick the table,
 * and two templates do the work with the caller's cipher object, whose key must match the one the
 * record was written with.
 */
#include "RegistrosSessao.h"

#include "TEvCriptografa.h"

#include <algorithm>

namespace {

template <typename Registro>
struct Campo
{
    // Position of the length byte; the characters start one byte after it.
    int deslocamento;
    int capacidade;
    QString Registro::*valor;
};

const Campo<PedidoSessao> kCamposPedido[] = {
    {0, 100, &PedidoSessao::janela},
    {101, 100, &PedidoSessao::autenticacao},
    {202, 100, &PedidoSessao::modulo},
};

// The field at 747 ends before 747 + 1 + 10 = 758, so bytes 758 to 858 belong to no entry: they
// are written as zeros and ignored on reading.
const Campo<RespostaSessao> kCamposResposta[] = {
    {0, 120, &RespostaSessao::usuario},         {121, 100, &RespostaSessao::textoB},
    {222, 120, &RespostaSessao::textoC},        {343, 100, &RespostaSessao::textoD},
    {444, 100, &RespostaSessao::codigoUsuario}, {545, 100, &RespostaSessao::textoF},
    {646, 100, &RespostaSessao::eco},           {747, 10, &RespostaSessao::logado},
    {859, 30, &RespostaSessao::permissao},
};

template <typename Registro, size_t N>
QByteArray monta(const Registro &valores, const Campo<Registro> (&campos)[N], const TEvCriptografa &cripto)
{
    QByteArray registro(Registro::kTamanho, '\0');
    for (const Campo<Registro> &c : campos) {
        // A character takes two digits, so capacity 100 holds 50 characters. The cipher reverses
        // the text first, so the cut drops the beginning of a longer value.
        const QByteArray texto = cripto.TextToCriptoHex(valores.*c.valor).left(c.capacidade).toLatin1();
        registro[c.deslocamento] = char(texto.size());
        std::copy(texto.begin(), texto.end(), registro.begin() + c.deslocamento + 1);
    }
    return registro;
}

template <typename Registro, size_t N>
std::optional<Registro> desmonta(const QByteArray &registro, const Campo<Registro> (&campos)[N],
                                 const TEvCriptografa &cripto)
{
    if (registro.size() != Registro::kTamanho)
        return std::nullopt;
    Registro valores;
    for (const Campo<Registro> &c : campos) {
        // Without quint8 a length byte of 200 could read as -56 where char is signed; here it
        // becomes 200 and is then limited to the capacity.
        const int comprimento = std::min<int>(quint8(registro.at(c.deslocamento)), c.capacidade);
        const QString texto = QString::fromLatin1(registro.constData() + c.deslocamento + 1, comprimento);
        valores.*c.valor = cripto.CriptoHexToText(texto).left(c.capacidade);
    }
    return valores;
}

} // namespace

QByteArray PedidoSessao::registro(const TEvCriptografa &cripto) const
{
    return monta(*this, kCamposPedido, cripto);
}

std::optional<PedidoSessao> PedidoSessao::le(const TEvCriptografa &cripto, const QByteArray &registro)
{
    return desmonta(registro, kCamposPedido, cripto);
}

QByteArray RespostaSessao::registro(const TEvCriptografa &cripto) const
{
    return monta(*this, kCamposResposta, cripto);
}

std::optional<RespostaSessao> RespostaSessao::le(const TEvCriptografa &cripto, const QByteArray &registro)
{
    return desmonta(registro, kCamposResposta, cripto);
}
