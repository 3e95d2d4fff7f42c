#pragma once

#include <QString>
#include <stdexcept>

// A typed date or number, or a text that should hold one, that does not convert. The message
// says which text failed and is shown to the user after the module's own explanation.
class ErroConversao : public std::runtime_error
{
public:
    explicit ErroConversao(const QString &mensagem);

    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
