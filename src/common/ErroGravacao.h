#pragma once

#include <QString>
#include <stdexcept>

// A save refused by the database: nothing of it was committed. The text tells the user so and
// carries the database's reason for the first refused record.
class ErroGravacao : public std::runtime_error
{
public:
    ErroGravacao(int registrosRecusados, const QString &motivo);

    QString texto() const { return m_texto; }
    int registrosRecusados() const { return m_registrosRecusados; }

private:
    QString m_texto;
    int m_registrosRecusados;
};
