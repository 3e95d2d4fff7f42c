#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class TEvCriptografa;

// The records exchanged with the suite's main module. Every field is one length byte, then that
// many 8-bit characters, then unused bytes up to its capacity; the characters are the
// hexadecimal cipher form of the field's value, cut to the capacity.
struct CampoRegistro
{
    int deslocamento;
    int capacidade;
};

// Module to main module: 303 bytes.
struct PedidoSessao
{
    static constexpr int kTamanho = 303;
    static constexpr CampoRegistro kJanela{0, 100};
    static constexpr CampoRegistro kAutenticacao{101, 100};
    static constexpr CampoRegistro kModulo{202, 100};

    QString janela;       // the session form's handle, decimal
    QString autenticacao; // the authentication constant followed by the handle
    QString modulo;       // the module number

    QByteArray registro(const TEvCriptografa &cripto) const;
    // Nothing when the record is not exactly 303 bytes.
    static std::optional<PedidoSessao> le(const TEvCriptografa &cripto, const QByteArray &registro);
};

// Main module to module: 890 bytes. The bytes at 758 are not read.
struct RespostaSessao
{
    static constexpr int kTamanho = 890;
    static constexpr CampoRegistro kUsuario{0, 120};
    static constexpr CampoRegistro kTextoB{121, 100};
    static constexpr CampoRegistro kTextoC{222, 120};
    static constexpr CampoRegistro kTextoD{343, 100};
    static constexpr CampoRegistro kCodigoUsuario{444, 100};
    static constexpr CampoRegistro kTextoF{545, 100};
    static constexpr CampoRegistro kEco{646, 100};
    static constexpr CampoRegistro kLogado{747, 10};
    static constexpr CampoRegistro kPermissao{859, 30};

    QString usuario;
    QString textoB;
    QString textoC;
    QString textoD;
    QString codigoUsuario;
    QString textoF;
    QString eco;       // must equal the request's authentication token
    QString logado;    // "F" when nobody is logged in to the main module
    QString permissao; // "T" when the user may open this module

    QByteArray registro(const TEvCriptografa &cripto) const;
    // Nothing when the record is not exactly 890 bytes. A length byte above its field's capacity
    // counts as the capacity; each decoded value is cut to the capacity.
    static std::optional<RespostaSessao> le(const TEvCriptografa &cripto, const QByteArray &registro);
};
