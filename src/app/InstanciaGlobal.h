#pragma once

// Points a global at an object for as long as this guard lives and back at nothing when it dies,
// on every path out: declared right after the object, so no global outlives what it points at.
template <typename T>
class InstanciaGlobal
{
public:
    InstanciaGlobal(T *&global, T &objeto) : m_global(global) { m_global = &objeto; }
    ~InstanciaGlobal() { m_global = nullptr; }
    InstanciaGlobal(const InstanciaGlobal &) = delete;
    InstanciaGlobal &operator=(const InstanciaGlobal &) = delete;

private:
    T *&m_global;
};
