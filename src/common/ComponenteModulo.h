#pragma once

#include "FbAttachment.h"

#include <QString>

class TdmBase;

// Something a data module owns by name, as a component on a data module: the module keeps a
// list of them in creation order, finds them by name and hands them its connection whenever it
// changes, so a derived module's own statements are connected without code of their own.
// Registers itself with its owner on creation and leaves the list when destroyed.
class ComponenteModulo
{
public:
    ComponenteModulo(TdmBase &dono, const QString &nome);
    ComponenteModulo(const ComponenteModulo &) = delete;
    ComponenteModulo &operator=(const ComponenteModulo &) = delete;
    virtual ~ComponenteModulo();

    const QString &nome() const { return m_nome; }
    TdmBase &dono() const { return m_dono; }

    // The owner's new connection, on every change after this component was created (nullptr:
    // none). A component that needs the connection takes the current one when it is created.
    virtual void conexaoDoDono(fb::Attachment *conexao) = 0;

private:
    TdmBase &m_dono;
    QString m_nome;
};
