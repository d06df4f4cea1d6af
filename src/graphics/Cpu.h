#pragma once
// What the processor offers the blend kernels: the MMX check of start-up and the AVX2 and AVX-512
// tests that pick the kernels' vector path.

/// True when the processor reports MMX (identification leaf 1, EDX bit 23). On processors without
/// that instruction the answer is true: the kernels have scalar paths there.
bool MMXCheck();
/// True when the processor and the system support AVX2.
bool CpuHasAvx2();
/// True when the processor and the system support AVX-512 F, BW, DQ and VL.
bool CpuHasAvx512();
