#pragma once

#include <QString>
#include <stdexcept>

// The text cipher cannot work: an empty key for a text that is not empty.
class ErroCriptografia : public std::runtime_error
{
public:
    explicit ErroCriptografia(const QString &mensagem);

    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
