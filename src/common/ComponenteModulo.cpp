/*
 * Keeps the owner's list in step with the component's lifetime; the owner's list must outlive the
 * component.
 */
#include "ComponenteModulo.h"

#include "TdmBase.h"

ComponenteModulo::ComponenteModulo(TdmBase &dono, const QString &nome) : m_dono(dono), m_nome(nome)
{
    m_dono.registra(*this);
}

ComponenteModulo::~ComponenteModulo()
{
    m_dono.desregistra(*this);
}
