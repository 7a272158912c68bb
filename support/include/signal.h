/* Signals for translated programs, as the support unit Zarvunit provides them: a
   handler runs when raise raises its signal. SIG_DFL, SIG_IGN and SIG_ERR are
   routines of the unit, whose addresses signal takes and gives. */
#ifndef _SIGNAL_H
#define _SIGNAL_H

typedef int sig_atomic_t;

void _Sig_Dfl(int sig);
void _Sig_Ign(int sig);
void _Sig_Err(int sig);
#define SIG_DFL _Sig_Dfl
#define SIG_IGN _Sig_Ign
#define SIG_ERR _Sig_Err

#define SIGINT 2
#define SIGILL 4
#define SIGABRT 6
#define SIGFPE 8
#define SIGSEGV 11
#define SIGTERM 15

void (*signal(int sig, void (*handler)(int)))(int);
int raise(int sig);

#endif
