#include "RegistrosSessao.h"

#include "TEvCriptografa.h"

#include <algorithm>

namespace {

void escreve(QByteArray &registro, CampoRegistro campo, const TEvCriptografa &cripto, const QString &valor)
{
    const QByteArray texto = cripto.TextToCriptoHex(valor).left(campo.capacidade).toLatin1();
    registro[campo.deslocamento] = char(texto.size());
    std::copy(texto.begin(), texto.end(), registro.begin() + campo.deslocamento + 1);
}

QString le(const QByteArray &registro, CampoRegistro campo, const TEvCriptografa &cripto)
{
    const int comprimento = std::min<int>(quint8(registro.at(campo.deslocamento)), campo.capacidade);
    const QString texto = QString::fromLatin1(registro.constData() + campo.deslocamento + 1, comprimento);
    return cripto.CriptoHexToText(texto).left(campo.capacidade);
}

} // namespace

QByteArray PedidoSessao::registro(const TEvCriptografa &cripto) const
{
    QByteArray r(kTamanho, '\0');
    escreve(r, kJanela, cripto, janela);
    escreve(r, kAutenticacao, cripto, autenticacao);
    escreve(r, kModulo, cripto, modulo);
    return r;
}

std::optional<PedidoSessao> PedidoSessao::le(const TEvCriptografa &cripto, const QByteArray &registro)
{
    if (registro.size() != kTamanho)
        return std::nullopt;
    return PedidoSessao{::le(registro, kJanela, cripto), ::le(registro, kAutenticacao, cripto),
                        ::le(registro, kModulo, cripto)};
}

QByteArray RespostaSessao::registro(const TEvCriptografa &cripto) const
{
    QByteArray r(kTamanho, '\0');
    escreve(r, kUsuario, cripto, usuario);
    escreve(r, kTextoB, cripto, textoB);
    escreve(r, kTextoC, cripto, textoC);
    escreve(r, kTextoD, cripto, textoD);
    escreve(r, kCodigoUsuario, cripto, codigoUsuario);
    escreve(r, kTextoF, cripto, textoF);
    escreve(r, kEco, cripto, eco);
    escreve(r, kLogado, cripto, logado);
    escreve(r, kPermissao, cripto, permissao);
    return r;
}

std::optional<RespostaSessao> RespostaSessao::le(const TEvCriptografa &cripto, const QByteArray &registro)
{
    if (registro.size() != kTamanho)
        return std::nullopt;
    const auto campo = [&](CampoRegistro c) { return ::le(registro, c, cripto); };
    return RespostaSessao{campo(kUsuario), campo(kTextoB),    campo(kTextoC),
                          campo(kTextoD),  campo(kCodigoUsuario), campo(kTextoF),
                          campo(kEco),     campo(kLogado),    campo(kPermissao)};
}
