package zor.wtk.load;

/** The lengths of the JVM's instructions, for walking a method's code. */
final class Opcodes {
    private static final int TABLESWITCH = 0xAA;
    private static final int LOOKUPSWITCH = 0xAB;
    private static final int WIDE = 0xC4;
    private static final int IINC = 0x84;
    /** Instruction lengths by opcode; 0 for the variable ones and the undefined. */
    private static final byte[] LENGTHS = new byte[256];

    static {
        java.util.Arrays.fill(LENGTHS, 0, 0xCA, (byte) 1);
        set(2, 0x10, 0x12, 0x15, 0x16, 0x17, 0x18, 0x19, 0x36, 0x37, 0x38, 0x39, 0x3A, 0xA9, 0xBC);
        set(3, 0x11, 0x13, 0x14, 0x84, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xBB, 0xBD,
                0xC0, 0xC1);
        for (int op = 0x99; op <= 0xA8; op++) {
            LENGTHS[op] = 3;
        }
        set(3, 0xC6, 0xC7);
        set(4, 0xC5);
        set(5, 0xB9, 0xBA, 0xC8, 0xC9);
        set(0, TABLESWITCH, LOOKUPSWITCH, WIDE);
    }

    private Opcodes() {}

    private static void set(int length, int... opcodes) {
        for (int op : opcodes) {
            LENGTHS[op] = (byte) length;
        }
    }

    /** The length of the instruction at `at`; `codeStart` is where the method's code begins. */
    static int length(byte[] code, int at, int codeStart) {
        int opcode = code[at] & 0xFF;
        int length = LENGTHS[opcode];
        if (length > 0) {
            return length;
        }
        if (opcode == WIDE) {
            return (code[at + 1] & 0xFF) == IINC ? 6 : 4;
        }
        int pad = 3 - ((at - codeStart) & 3);
        int table = at + 1 + pad;
        if (opcode == TABLESWITCH) {
            long low = s4(code, table + 4);
            long high = s4(code, table + 8);
            return 1 + pad + 12 + (int) (high - low + 1) * 4;
        }
        if (opcode == LOOKUPSWITCH) {
            return 1 + pad + 8 + (int) s4(code, table + 4) * 8;
        }
        throw new ClassFormatError("unknown opcode " + opcode);
    }

    private static long s4(byte[] code, int at) {
        if (at + 4 > code.length) {
            throw new ClassFormatError("truncated code");
        }
        return ((code[at] & 0xFF) << 24) | ((code[at + 1] & 0xFF) << 16)
                | ((code[at + 2] & 0xFF) << 8) | (code[at + 3] & 0xFF);
    }
}
