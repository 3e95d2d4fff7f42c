#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class TEvCriptografa;

// The records exchanged with the suite's main module. Every field is one length byte, then that
// many 8-bit characters, then unused bytes up to its capacity; the characters are the
// hexadecimal cipher form of the field's value, cut to the capacity. Reading checks the record's
// size, takes a length byte above the capacity as the capacity and cuts each decoded value to
// the capacity, so it never reads past a field.

// Module to main module, 303 bytes:
//   offset   0, capacity 100: janela       offset 101, capacity 100: autenticacao
//   offset 202, capacity 100: modulo
struct PedidoSessao
{
    static constexpr int kTamanho = 303;

    QString janela;       // the session form's handle, decimal
    QString autenticacao; // the authentication constant followed by the handle
    QString modulo;       // the module number

    QByteArray registro(const TEvCriptografa &cripto) const;
    // Nothing when the record is not exactly 303 bytes.
    static std::optional<PedidoSessao> le(const TEvCriptografa &cripto, const QByteArray &registro);
};

// Main module to module, 890 bytes (capacity in brackets):
//     0 usuario (120)   121 textoB (100)   222 textoC (120)   343 textoD (100)
//   444 codigoUsuario (100)   545 textoF (100)   646 eco (100)   747 logado (10)
//   758 not read (100)   859 permissao (30)
struct RespostaSessao
{
    static constexpr int kTamanho = 890;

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
    // Nothing when the record is not exactly 890 bytes.
    static std::optional<RespostaSessao> le(const TEvCriptografa &cripto, const QByteArray &registro);
};
