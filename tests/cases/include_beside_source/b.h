#error the b.h of the current directory was taken
