#pragma once

#include <memory>

// The wait screen of one long operation: up while the object lives, gone when it is destroyed
// (on every path out of the operation). Windows show a box; the quadros command shows nothing.
// Its destructor runs while a failure unwinds the operation, so it must not throw.
class TelaEspera
{
public:
    virtual ~TelaEspera() = default;
};

// Makes the wait screens of the program.
class FabricaTelaEspera
{
public:
    virtual ~FabricaTelaEspera() = default;
    // Shows a wait screen, already painted when this returns.
    virtual std::unique_ptr<TelaEspera> abre() = 0;
};

// For runs without a window (the quadros command, tests, benchmarks): nothing is shown.
class SemTelaEspera : public FabricaTelaEspera
{
public:
    std::unique_ptr<TelaEspera> abre() override { return std::make_unique<TelaEspera>(); }
};
