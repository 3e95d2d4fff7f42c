#pragma once

#include <QString>
#include <stdexcept>

// A figure that cannot be traced as asked: a table, row or column that does not exist, or a value
// that is not a sum of journal lines. The message is the user's, in Portuguese.
class ErroRastreio : public std::runtime_error
{
public:
    explicit ErroRastreio(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}

    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
