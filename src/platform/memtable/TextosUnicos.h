#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace mem
{

// One shared copy of each distinct text: a journal has few accounts, dates and codes but a great
// many lines, so a table filled through this holds each text once. Null stays null.
class TextosUnicos
{
public:
    QVariant comum(const QVariant &valor)
    {
        if (valor.isNull())
            return {};
        const QString texto = valor.toString();
        auto achado = m_textos.constFind(texto);
        if (achado == m_textos.constEnd())
            achado = m_textos.insert(texto, texto);
        return *achado;
    }

private:
    QHash<QString, QString> m_textos;
};

} // namespace mem
