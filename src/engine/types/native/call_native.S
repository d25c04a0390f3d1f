// void OV_CallNative(const void* entry, const uint64_t* words, size_t count, NativeResult* result)
//
// `count` is even and at least 4, which keeps the stack aligned and makes the first four words the callee's home area.
// Pushing the words one by one touches every stack page in turn, so a long list needs no probe.

    .text
    .globl OV_CallNative
    .def OV_CallNative; .scl 2; .type 32; .endef
    .seh_proc OV_CallNative
OV_CallNative:
    pushq %rbp
    .seh_pushreg %rbp
    subq $16, %rsp
    .seh_stackalloc 16
    movq %rsp, %rbp
    .seh_setframe %rbp, 0
    .seh_endprologue

    movq %r9, (%rbp)
    movq %rcx, %rax
1:  pushq -8(%rdx,%r8,8)
    decq %r8
    jnz 1b

    movq (%rsp), %rcx
    movq 8(%rsp), %rdx
    movq 16(%rsp), %r8
    movq 24(%rsp), %r9
    movq %rcx, %xmm0
    movq %rdx, %xmm1
    movq %r8, %xmm2
    movq %r9, %xmm3
    callq *%rax

    movq (%rbp), %rcx
    movq %rax, (%rcx)
    movq %xmm0, 8(%rcx)
    leaq 16(%rbp), %rsp
    popq %rbp
    retq
    .seh_endproc
