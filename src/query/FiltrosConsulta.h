#pragma once

#include <QDate>
#include <QString>
#include <stdexcept>

// The ten filters of the conference query, as typed: a text counts as filled when it is not
// empty, and nothing is trimmed; a null date is an empty date edit.
struct FiltrosConsulta
{
    QString conta;      // account code prefix
    QString catec;      // commitment's economic category prefix
    QDate dataInicio;   // the date range acts only with both dates
    QDate dataFim;
    QString funcao;     // budget function, a whole number
    QString sub1;       // lowest subfunction, a whole number; the range acts only with both
    QString sub2;       // highest subfunction
    QString fongrupo;   // source group prefix
    QString vingrupo;   // earmark group prefix
    QString vincodigo;  // earmark code prefix
};

// The numeric filters, named as the user sees them, so that a refusal can point at its field.
enum class CampoNumerico { Funcao, Sub1, Sub2 };

// A function or subfunction text that is not a whole number: no statement is built.
class FiltroInvalido : public std::runtime_error
{
public:
    FiltroInvalido(CampoNumerico campo, const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_campo(campo), m_mensagem(mensagem) {}
    CampoNumerico campo() const { return m_campo; }
    const QString &mensagem() const { return m_mensagem; }

private:
    CampoNumerico m_campo;
    QString m_mensagem;
};
